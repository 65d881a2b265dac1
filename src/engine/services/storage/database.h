#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine {

/// One connection to a database file, for one thread at a time. A write is on the disk when it
/// returns; whatever fails throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    /// How many milliseconds to wait for another connection's lock. Another thread may shorten it.
    using Patience = std::atomic<int>;
    static constexpr int UsualPatience = 2000;
    static constexpr int NoPatience = 0;

    struct Row {
        std::int64_t Integer(std::size_t column) const;

        std::vector<std::string> texts;
    };

    /// Thrown when another connection still held the file once the patience ran out.
    struct Locked : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// A missing file is created with the tables of `schema`, and one made before the schema last changed
    /// gets those that it lacks. A damaged file is renamed and a new one begun. `patience` must outlive
    /// the connection.
    Database(const std::filesystem::path& file, const char* schema, Patience& patience);

    /// Runs one statement, with the values in place of its parameters.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

    /// The first column of the first row; empty when there is none.
    std::string Text(const char* sql, std::initializer_list<Value> values = {});

    /// All of `work` takes effect, or none.
    void Transact(const std::function<void()>& work);

    /// A new file at `path` with what this connection holds, unless there is a file there already.
    void CopyTo(const std::filesystem::path& path);

    /// Where the damaged file was moved when this connection began a new one; empty if it did not.
    const std::filesystem::path& SetAsideAs() const { return setAsideAs_; }

    /// Warns that a damaged file was set aside, naming both, and then what `then` says. Main thread only.
    static void ReportSetAside(const std::filesystem::path& file, const std::filesystem::path& setAsideAs,
                               std::string_view then = "");

private:
    struct Damage : std::runtime_error {
        using runtime_error::runtime_error;
    };

    void Open(const char* schema, Patience& patience);
    void SetAside();
    void Check(int result) const;

    std::filesystem::path file_;
    std::filesystem::path setAsideAs_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace Engine

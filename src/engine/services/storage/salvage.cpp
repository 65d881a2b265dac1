#include "engine/services/storage/salvage.h"

#include <limits>
#include <string>

#include <fmt/format.h>

namespace Engine {
namespace {

// No service file has this id. A player's records that were agreed on with a file that is no longer known
// are settled as on a file that the device has not met before: their agreed stamps count for nothing, and
// each side's text wins only as the later write, rather than both being merged against nothing agreed.
constexpr std::string_view UnknownService = "unknown";

// Row by row, in the table's own order and not by its indexes, which may be what was damaged: a row that
// cannot be read costs only itself, a page that cannot be read the rows from it on. False if any was lost.
bool CopyRows(Database& fresh, const std::string& table, int& taken) {
    const std::string columns =
        fresh.Text("SELECT group_concat(name, ', ') FROM pragma_table_info(?, 'main')", {table});
    const std::string next =
        fmt::format("SELECT rowid FROM damaged.{} NOT INDEXED WHERE rowid > ? ORDER BY rowid LIMIT 1", table);
    const std::string copy = fmt::format(
        "INSERT OR REPLACE INTO main.{0} (rowid, {1}) SELECT rowid, {1} FROM damaged.{0} NOT INDEXED "
        "WHERE rowid = ?",
        table, columns);
    bool isWhole = true;
    for (std::int64_t last = std::numeric_limits<std::int64_t>::min();;) {
        std::vector<Database::Row> found;
        try {
            found = fresh.Run(next.c_str(), {last});
        } catch (const std::exception&) {
            return false;
        }
        if (found.empty()) return isWhole;
        last = found.front().Integer(0);
        try {
            fresh.Run(copy.c_str(), {last});
            ++taken;
        } catch (const std::exception&) {
            isWhole = false;
        }
    }
}

}  // namespace

// A player's entries that were agreed on with a service file are merged against their agreed texts only
// while it is known which file that was: without it, the next synchronisation would take the player for
// new to the service, merge against nothing agreed, and count the whole career twice. An entry whose agreed
// text is lost is already settled by the later write.
int SalvageDeviceFile(Database& fresh, const std::filesystem::path& damaged) {
    try {
        fresh.Run("ATTACH DATABASE ? AS damaged", {damaged.string()});
    } catch (const std::exception&) {
        return 0;
    }
    int taken = 0;
    try {
        bool knowsEveryService = true;
        for (const Database::Row& table :
             fresh.Run("SELECT name FROM main.sqlite_master WHERE type = 'table'")) {
            const bool isWhole = CopyRows(fresh, table.texts.at(0), taken);
            if (table.texts.at(0) == "synchronized_players") knowsEveryService = isWhole;
        }
        if (!knowsEveryService)
            fresh.Run(
                "INSERT OR IGNORE INTO synchronized_players SELECT DISTINCT player, ? FROM entries WHERE "
                "agreed_stamp != ''",
                {UnknownService});
    } catch (const std::exception&) {
        // The new file could not take more: what it took stays, and the damaged copy keeps the rest.
    }
    fresh.Run("DETACH DATABASE damaged");
    return taken;
}

}  // namespace Engine

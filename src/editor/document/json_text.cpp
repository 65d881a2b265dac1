/*
 * Changes one value inside JSON text without writing the rest anew, so layout and key order
 * survive. WithValue follows the path one level at a time; MembersAt gives the offsets of the
 * members at that level, and the text is changed once, at the end of the walk, because any change
 * makes offsets stale. The scanners rely on well-formed input.
 */
#include "editor/document/json_text.h"

#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Editor {

using Engine::Json;

namespace {

constexpr const char* Blanks = " \t\r\n";

struct Member {
    std::size_t begin;  ///< Of its key or, in a list, of its value.
    std::size_t valueBegin;
    std::size_t end;
    JsonPath::value_type step;
};

std::size_t EndOfText(std::string_view text, std::size_t at) {
    for (++at; text.at(at) != '"'; ++at) {
        // Steps over the escaped character, so that \" does not end the text.
        if (text[at] == '\\') ++at;
    }
    return at + 1;
}

std::size_t EndOfValue(std::string_view text, std::size_t at) {
    if (text.at(at) == '"') return EndOfText(text, at);
    if (text[at] != '{' && text[at] != '[') return text.find_first_of(",]} \t\r\n", at);
    // Stops only at quotes and brackets. Texts and nested values are skipped whole by the
    // recursive call, so the first '}' in {"a": "}"} does not close the object.
    for (++at; text.at(at = text.find_first_of("\"{[]}", at)) != '}' && text[at] != ']';)
        at = EndOfValue(text, at);
    return at + 1;
}

std::vector<Member> MembersAt(std::string_view text, std::size_t open) {
    const auto skip = [&](std::size_t from) { return text.find_first_not_of(" \t\r\n,:", from); };
    std::vector<Member> members;
    for (std::size_t at = skip(open + 1); text.at(at) != '}' && text[at] != ']';
         at = skip(members.back().end)) {
        // The step starts as the list index; in an object the key replaces it below.
        Member member{at, at, 0, members.size()};
        if (text[open] == '{') {
            const std::size_t keyEnd = EndOfText(text, at);
            // Parsing undoes escapes in the key, so it compares equal to the plain string in a
            // path.
            member.step = Json::parse(text.substr(at, keyEnd - at)).get<std::string>();
            member.valueBegin = skip(keyEnd);
        }
        member.end = EndOfValue(text, member.valueBegin);
        members.push_back(std::move(member));
    }
    return members;
}

std::string MemberText(std::span<const JsonPath::value_type> keys, const Json& value) {
    // Keys a and b with value 1 give "a": {"b": 1}. Each key must be a string: std::get throws for
    // an index, so lists are not extended.
    const std::string inner =
        keys.size() == 1 ? JsonText(value) : "{" + MemberText(keys.subspan(1), value) + "}";
    return fmt::format("{}: {}", Json(std::get<std::string>(keys.front())).dump(), inner);
}

/// The new member is set off as the last one is: on a line of its own, or after a blank.
std::string WithMember(std::string text, std::size_t open, const std::vector<Member>& members,
                       std::string_view member) {
    if (members.empty()) return text.insert(open + 1, member);
    // The gap is the white space before the last member. If that member stands on its own line,
    // indented by two, the gap is a line break and two blanks, and the new member lines up below
    // it.
    const std::size_t gapBegin = text.find_last_not_of(Blanks, members.back().begin - 1) + 1;
    const std::string gap = text.substr(gapBegin, members.back().begin - gapBegin);
    return text.insert(members.back().end, fmt::format(",{}{}", gap.empty() ? " " : gap, member));
}

}  // namespace

JsonPath operator/(JsonPath path, JsonPath::value_type step) {
    path.push_back(std::move(step));
    return path;
}

std::string JsonText(const Json& value) {
    if (!value.is_structured()) return value.dump();
    std::vector<std::string> members;
    for (const auto& item : value.items()) {
        members.push_back((value.is_object() ? Json(item.key()).dump() + ": " : "") + JsonText(item.value()));
    }
    const std::string inner = fmt::to_string(fmt::join(members, ", "));
    return value.is_object() ? "{" + inner + "}" : "[" + inner + "]";
}

std::string WithValue(std::string document, const JsonPath& path, const Json& value) {
    std::size_t at = document.find_first_of("{[");
    for (auto step = path.begin(); step != path.end(); ++step) {
        const std::vector<Member> members = MembersAt(document, at);
        const auto member = std::ranges::find(members, *step, &Member::step);
        // The first missing key ends the walk, and the rest of the path is inserted there in one
        // piece.
        if (member == members.end())
            return WithMember(std::move(document), at, members, MemberText({step, path.end()}, value));
        at = member->valueBegin;
    }
    return document.replace(at, EndOfValue(document, at) - at, JsonText(value));
}

}  // namespace Editor

/*
 * Holds what the packers share: reading source JSON, wording mistakes, and moving sets of files
 * between disk and memory. ReadSourceJson and MistakeIn depend on each other's text, since the
 * first words a parse error in the form that the second searches for. Change the two together.
 */
#include "pack/content.h"

#include <algorithm>
#include <regex>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/utf8.h"

namespace tamrel {
namespace {

/// The JSON reader's own code in front of its messages, "[json.exception.type_error.302] ", means nothing to a reader.
std::string WithoutReaderCodes(const std::string& text) {
    static const std::regex code(R"(\[json\.exception\.[a-z_]+\.[0-9]+\] )");
    return std::regex_replace(text, code, "");
}

}  // namespace

nlohmann::json ReadSourceJson(ByteView bytes) {
    try {
        return nlohmann::json::parse(bytes, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& failure) {
        // `byte` counts from 1 and can lie past the end when the text stops too early, hence the
        // limit.
        const std::string_view read = bytes.substr(0, std::min(failure.byte, bytes.size()));
        const size_t lineStart = read.rfind('\n') + 1;  // 0 on the first line
        const std::string_view message = failure.what();
        // The library's message gives its own line and column first. The text after the ": " that
        // follows "column" is kept, and the place is counted anew above, with a letter of several
        // bytes as one character.
        const size_t detail = message.find(": ", message.find("column")) + 2;
        throw Error("parse error at line {}, column {}: {}", std::ranges::count(read, '\n') + 1,
                    CountCharacters(read.substr(lineStart)), message.substr(detail));
    }
}

std::string MistakeIn(std::string_view source, const std::exception& failure) {
    const std::string text = WithoutReaderCodes(failure.what());
    static const std::regex broken(
        R"(parse error at line ([0-9]+), column ([0-9]+): (syntax error while parsing [a-z ]+ - )?)");
    // Holds positions in `text`, not copies, so `text` must be a variable that outlives it.
    std::smatch place;
    if (std::regex_search(text, place, broken))
        return fmt::format("{}:{}:{}: the JSON goes wrong here: {}", source, place[1].str(), place[2].str(),
                           place.suffix().str());
    return fmt::format("{}: {}", source, text);
}

void AddFile(FileSet& files, std::string path, Bytes bytes) {
    // Tested before `path` is moved from, as the message still needs it.
    if (files.contains(path)) throw Error("two sources would both become {}", path);
    files.emplace(std::move(path), std::move(bytes));
}

FileSet ReadFolder(const std::string& folder) {
    FileSet files;
    // The second test catches hidden files and folders further down, as in "ui/.old/bag.json".
    for (const std::string& name : ListFiles(folder))
        if (!name.starts_with('.') && name.find("/.") == name.npos) files[name] = ReadFile(PathUnder(folder, name));
    return files;
}

void WriteFolder(const std::string& folder, const FileSet& files) {
    MakeFolders(folder);
    for (const auto& [name, bytes] : files) {
        const std::string path = PathUnder(folder, name);
        // A file with the same bytes is not written again, so its time of change stays.
        if (!FileExists(path) || ReadFile(path) != bytes) WriteFile(path, bytes);
    }
}

}  // namespace tamrel

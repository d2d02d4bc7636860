/*
 * Converts between a dependency table's bytes and a map from each path to its list. Reading adds
 * to the caller's map and keeps the entries that the data does not name.
 */
#include "formats/dependency_table.h"

#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

void ReadDependencyTable(ByteView bytes, TextMap<std::vector<std::string>>& table) {
    ByteReader reader(bytes);
    // A count of zero or less reads as no records.
    for (auto records = reader.Read<int32_t>(); records > 0; --records) {
        const std::string path(reader.ReadVarString());
        auto left = reader.Read<int32_t>();
        // The list is emptied first and then filled in place, so a failure midway leaves the
        // dependencies read so far.
        std::vector<std::string>& dependencies = table[path] = {};
        if (left < 0) throw Error("{} cannot have {} dependencies", path, left);
        for (; left > 0; --left) dependencies.emplace_back(reader.ReadVarString());
    }
}

Bytes WriteDependencyTable(const std::map<std::string, std::vector<std::string>>& table) {
    ByteWriter writer;
    writer.WriteCount(table.size());
    for (const auto& [path, dependencies] : table) {
        writer.WriteVarString(path).WriteCount(dependencies.size());
        for (const std::string& dependency : dependencies) writer.WriteVarString(dependency);
    }
    return writer.Finish();
}

}  // namespace tamrel

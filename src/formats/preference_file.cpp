/*
 * Stores named preferences, each a text or an int32, as bytes behind a checksum, and reads them
 * back. The writer lays out the count and entries first, since the checksum in front covers them.
 * The reader checks it before it parses the rest, and must take the fields in the order they were
 * written.
 */
#include "formats/preference_file.h"

#include "base/digest.h"
#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

PreferenceValues ReadPreferenceFile(ByteView bytes) {
    // An empty key takes 1 byte for its length, the bool 1 and an empty text 1.
    constexpr size_t kLeastEntrySize = 3;
    ByteReader reader(bytes);
    const auto checksum = reader.Read<uint32_t>();
    if (checksum != Crc32(bytes.substr(reader.Position()))) throw Error("the checksum does not match");

    PreferenceValues values;
    for (size_t left = reader.ReadCount(kLeastEntrySize); left > 0; --left) {
        // When a key comes twice, the later entry overwrites the earlier value.
        auto& value = values[std::string(reader.ReadVarString())];
        if (reader.Read<bool>())
            value = std::string(reader.ReadVarString());
        else
            value = reader.Read<int32_t>();
    }
    return values;
}

Bytes WritePreferenceFile(const PreferenceValues& values) {
    ByteWriter entries;
    entries.WriteCount(values.size());
    for (const auto& [key, value] : values) {
        entries.WriteVarString(key);
        if (const auto* text = std::get_if<std::string>(&value))
            entries.Write<bool>(true).WriteVarString(*text);
        else
            entries.Write<bool>(false).Write<int32_t>(std::get<int32_t>(value));
    }
    return ByteWriter().Write<uint32_t>(Crc32(entries.View())).Append(entries.View()).Finish();
}

}  // namespace tamrel

/*
 * Packs Lua values into bytes, unpacks them and computes sizes, led by a format string that Format
 * turns into items one at a time. Pack, Unpack and Size share one loop: ask for the next item,
 * then for the padding that the running offset needs before it, then handle the item. Byte order
 * and alignment are state inside Format, changed as Next passes their letters, so they hold for
 * the items that follow and must be used before Next is called again.
 */
#include "engine/script/modules/struct_module.h"

#include <algorithm>
#include <bit>

#include "base/bytes.h"
#include "base/error.h"
#include "engine/script/modules/module_table.h"

namespace tamrel {
namespace {

// Integers may be wider than the 64 bits that carry their value. AppendNumber fills the bytes
// beyond those, and ReadNumber does not look at them.
constexpr size_t kMaxIntegerSize = 32;

struct Item {
    enum Kind { Padding, Signed, Unsigned, Float, Chars, Terminated } kind;
    size_t size;  ///< 0 when the value decides it.
};

/// Walks a format, and keeps the byte order and the alignment that it has set so far.
class Format {
public:
    explicit Format(std::string_view text) : rest(text) {}

    // Letters that set state are used up without returning, so "<i2" sets the byte order and
    // yields one signed item of 2 bytes. An empty result means the end of the format.
    std::optional<Item> Next() {
        while (!rest.empty()) {
            const char letter = rest.front();
            rest.remove_prefix(1);
            if (letter == '<' || letter == '>')
                bigEndian = letter == '>';
            else if (letter == '!')
                alignment = TakeAlignment();
            else if (letter != ' ')
                return TakeItem(letter);
        }
        return std::nullopt;
    }

    // An item aligns to its size rounded up to a power of 2, but to no more than `alignment`. With
    // "!8", an i4 at offset 5 has a step of 4 and gets 3 bytes, which brings it to 8. The outer
    // remainder turns a full step into 0 when the offset is aligned already.
    size_t PaddingBefore(Item item, size_t offset) const {
        if (item.kind == Item::Chars || item.size == 0) return 0;
        const size_t step = std::min(std::bit_ceil(item.size), alignment);
        return (step - offset % step) % step;
    }

    /// Where the byte of that significance lies in a number.
    size_t Place(size_t significance, size_t size) const { return bigEndian ? size - 1 - significance : significance; }

private:
    Item TakeItem(char letter) {
        // Lowercase letters are signed and uppercase ones unsigned, which makes 'T' an unsigned
        // number of 8 bytes.
        const Item::Kind integer = letter >= 'a' ? Item::Signed : Item::Unsigned;
        switch (letter) {
            case 'b':
            case 'B': return {integer, 1};
            case 'h':
            case 'H': return {integer, 2};
            case 'i':
            case 'I': return {integer, TakeIntegerSize()};
            case 'l':
            case 'L':
            case 'T': return {integer, 8};
            case 'f': return {Item::Float, 4};
            case 'd': return {Item::Float, 8};
            case 'x': return {Item::Padding, 1};
            case 'c': return {Item::Chars, TakeNumber(1)};
            case 's': return {Item::Terminated, 0};
            default: throw Error("invalid format option '{}'", letter);
        }
    }

    size_t TakeNumber(size_t fallback) {
        const auto atDigit = [&] { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; };
        if (!atDigit()) return fallback;
        size_t number = 0;
        for (; atDigit(); rest.remove_prefix(1)) {
            number = number * 10 + (rest.front() - '0');
            // Tested after each digit, so that a long run of digits is refused before it can wrap
            // around a 64-bit size.
            if (number > INT32_MAX) throw Error("a size in the format is too large");
        }
        return number;
    }

    size_t TakeIntegerSize() {
        const size_t size = TakeNumber(4);
        if (size < 1 || size > kMaxIntegerSize)
            throw Error("an integer has 1 to {} bytes, not {}", kMaxIntegerSize, size);
        return size;
    }

    size_t TakeAlignment() {
        const size_t value = TakeNumber(alignof(double));
        // This also refuses 0, which PaddingBefore could not divide by.
        if (!std::has_single_bit(value)) throw Error("the alignment {} is not a power of 2", value);
        return value;
    }

    std::string_view rest;
    bool bigEndian = std::endian::native == std::endian::big;
    // No padding is added until the format has a '!'.
    size_t alignment = 1;
};

uint64_t BitsOf(Item item, double number) {
    if (item.kind != Item::Float) return IntegerBits(number);
    return item.size == 4 ? std::bit_cast<uint32_t>(static_cast<float>(number)) : std::bit_cast<uint64_t>(number);
}

void AppendNumber(Bytes& out, const Format& format, Item item, double number) {
    const uint64_t bits = BitsOf(item, number);
    const size_t start = out.size();
    // The fill extends the sign of integers wider than 8 bytes. In narrower numbers the loop
    // overwrites all of it.
    out.append(item.size, number <= -1 ? '\xFF' : '\0');
    for (size_t i = 0; i < std::min(item.size, sizeof bits); ++i)
        out[start + format.Place(i, item.size)] = static_cast<char>(bits >> 8 * i);
}

// `bytes` must hold exactly `item.size` bytes, because Place counts from the far end in big-endian
// order. The result is a double, so integers beyond 2^53 may be rounded.
double ReadNumber(ByteView bytes, const Format& format, Item item) {
    const size_t used = std::min(item.size, sizeof(uint64_t));
    uint64_t bits = 0;
    for (size_t i = 0; i < used; ++i)
        bits |= uint64_t{static_cast<uint8_t>(bytes[format.Place(i, item.size)])} << 8 * i;

    if (item.kind == Item::Unsigned) return static_cast<double>(bits);
    if (item.kind == Item::Float)
        return used == 4 ? std::bit_cast<float>(static_cast<uint32_t>(bits)) : std::bit_cast<double>(bits);
    // Moving the number's top bit to bit 63 and shifting back extends its sign: for an i2 of
    // 0xFFFE, 48 bits up and down give -2. The size is at least 1, so the shift stays below 64.
    const size_t unused = 64 - 8 * used;
    return static_cast<double>(static_cast<int64_t>(bits << unused) >> unused);
}

void AppendText(Bytes& out, Item item, ByteView text) {
    // A fixed size cuts longer text, so c3 writes "hel" for "hello", and refuses shorter text.
    // Size 0, for 's' and "c0", writes all of it.
    if (text.size() < item.size) throw Error("string too short: {} bytes for c{}", text.size(), item.size);
    out += item.size ? text.substr(0, item.size) : text;
    if (item.kind == Item::Terminated) out += '\0';
}

int Pack(lua_State* state) {
    Format format(CheckBytes(state, 1));
    Bytes out;
    int argument = 2;
    while (const std::optional<Item> item = format.Next()) {
        out.append(format.PaddingBefore(*item, out.size()), '\0');
        if (item->kind == Item::Padding)
            out += '\0';
        else if (item->kind == Item::Chars || item->kind == Item::Terminated)
            AppendText(out, *item, CheckBytes(state, argument++));
        else
            AppendNumber(out, format, *item, luaL_checknumber(state, argument++));
    }
    PushBytes(state, out);
    return 1;
}

/// For "c0", the value read just before is the length, and is not returned.
size_t PopLength(lua_State* state, int firstResult) {
    // Only a value that this call has unpacked may serve as the length, not the format or the data
    // below the results.
    if (lua_gettop(state) < firstResult || !lua_isnumber(state, -1)) throw Error("format 'c0' needs a previous size");
    const size_t length = IntegerBits(lua_tonumber(state, -1));
    lua_pop(state, 1);
    return length;
}

int Unpack(lua_State* state) {
    constexpr int kFirstResult = 3;
    Format format(CheckBytes(state, 1));
    const ByteView data = CheckBytes(state, 2);
    size_t offset = OptionalOffset(state, 3, 1) - 1;
    // An offset at the very end is allowed. A larger one would make the subtraction in `take` wrap
    // around.
    if (offset > data.size()) throw Error("the position lies outside the data");
    // Drops the position, which has been read by now, so that the results start right above the
    // data.
    lua_settop(state, kFirstResult - 1);

    const auto take = [&](size_t count) {
        if (count > data.size() - offset) throw Error("data string too short");
        offset += count;
        return data.substr(offset - count, count);
    };
    while (const std::optional<Item> item = format.Next()) {
        // One slot is for this item's value and one for the position pushed at the end.
        luaL_checkstack(state, 2, "too many results");
        take(format.PaddingBefore(*item, offset));
        if (item->kind == Item::Padding) {
            take(1);
        } else if (item->kind == Item::Chars) {
            // With "Bc0" and the bytes 03 'a' 'b' 'c', B pushes 3, then c0 pops it and pushes
            // "abc". The call returns "abc" and 5.
            PushBytes(state, take(item->size ? item->size : PopLength(state, kFirstResult)));
        } else if (item->kind == Item::Terminated) {
            const size_t end = data.find('\0', offset);
            if (end == ByteView::npos) throw Error("unfinished string in data");
            PushBytes(state, take(end - offset));
            take(1);
        } else {
            lua_pushnumber(state, ReadNumber(take(item->size), format, *item));
        }
    }
    // The position after the last byte read, counted from 1, so a script can pass it as the third
    // argument of the next call.
    lua_pushnumber(state, static_cast<double>(offset + 1));
    return lua_gettop(state) - kFirstResult + 1;
}

// Counts padding between items but none at the end: where a double aligns to 8, "!bi" gives 1 + 3
// + 4 = 8, and "!ib" gives 5.
int Size(lua_State* state) {
    Format format(CheckBytes(state, 1));
    size_t size = 0;
    while (const std::optional<Item> item = format.Next()) {
        if (item->size == 0) throw Error("the options 's' and 'c0' have no fixed size");
        size += format.PaddingBefore(*item, size) + item->size;
    }
    lua_pushnumber(state, static_cast<double>(size));
    return 1;
}

}  // namespace

int OpenStruct(lua_State* state) {
    PushModuleTable(state, "struct", {{"pack", Pack}, {"unpack", Unpack}, {"size", Size}});
    // lua_setglobal pops the copy, and the original stays as the return value.
    lua_pushvalue(state, -1);
    lua_setglobal(state, "struct");
    return 1;
}

}  // namespace tamrel

/*
 * Edits, queries and misuses the ring of list cells from Lua, and checks both its contents and its
 * links. The fixture defines script helpers that build a ring from a string of letters and turn it
 * back into one, so expected results can be written as plain text. A ring is read back twice, by
 * place and by following the successors, because an edit could update one and miss the other.
 * Refused operations must give their exact message and leave the ring unchanged.
 */
#include "support/test_widgets.h"

namespace tamrel {
namespace {

/// Rings of cells named by one letter each, as scripts make and read them.
class Rings : public TestWidgets {
protected:
    Rings() {
        // The helpers are globals, so each later script in a test can use them. A cell is shared
        // by name between rings, which lets a script delete one and insert the same one again. The
        // walk goes only as far as the ring's length, so a wrong link cannot keep it running, and
        // it adds "!" if it does not end at the head.
        RunLua(R"(
            cells = {}
            for name in ("abcx"):gmatch(".") do cells[name] = LoopScrollItem.New(SceneObject.New(name)) end
            function ring(names)
                local made = LoopLink.New()
                for name in names:gmatch(".") do made:Append(cells[name]) end
                return made
            end
            function node(name, next) return LoopLinkNode.New(cells[name], next) end
            function letter(cell) return cell and cell.sceneObject.name or "nil" end
            function items(r)
                local names = ""
                for place = 0, r:GetLength() - 1 do names = names .. letter(r:GetItem(place)) end
                return names
            end
            -- Follows the links from the head, as far as the length, and says whether they lead back to it.
            function walk(r)
                if r.Head == nil then return "" end
                local names, at = "", r.Head
                for _ = 1, r:GetLength() do names, at = names .. letter(at.Data), at.Next end
                return names .. (at == r.Head and "" or "!")
            end
            function fails(steps)
                local ok, message = pcall(steps)
                return ok and "no error" or message
            end)");
    }
};

TEST_F(Rings, KeepTheirPayloadsInOrderAsTheyAreEdited) {
    // Delete leaves the last cell of a ring in place, and only Clear empties it. An assigned node
    // brings its successors along: in "abc", putting x at 0 with the old head as successor closes
    // the ring at once, so b and c drop out and "x" remains. Giving x the successor r[2] instead
    // replaces only b.
    const std::pair<const char*, const char*> cases[] = {
        {"return ring('abc')", "abc"},
        {"local r = ring('ab'); r:Insert(cells.x, 0); return r", "xab"},
        {"local r = ring('ab'); r:Insert(cells.x, 2); return r", "abx"},
        {"local r = ring('abc'); r:Delete(0); return r", "bc"},
        {"local r = ring('abc'); r:Delete(2); return r", "ab"},
        {"local r = ring('a'); r:Delete(0); return r", "a"},
        {"local r = ring('abc'); r:Delete(0); r:Append(cells.a); return r", "bca"},
        {"local r = ring('abc'); r:Delete(2); r:Insert(cells.c, 0); return r", "cab"},
        {"local r = ring('abc'); r:Clear(); return r", ""},
        {"local r = ring('abc'); r.Head = node('x'); return r", "x"},
        {"return LoopLink.New(node('x'))", "x"},
        {"local r = ring('abc'); r[1] = node('x', r[2]); return r", "axc"},
        {"local r = ring('abc'); r[0] = node('x', r[0]); return r", "x"},
        {"local r = ring('abc'); r[1] = r[2]; return r", "ac"},
        {"local r = ring('ac'); r[0] = node('a', node('b', r[1])); return r", "abc"},
        {"local r = ring('abc'); r[0].Next = r[2]; return r", "ac"},
        {"local r = ring('abc'); r[2].Next = node('x', r.Head); return r", "abcx"},
        {"local r = ring('abc'); r[1].Data = cells.x; return r", "axc"},
    };
    // The edits run in both modes, and the mode's name goes into the failure message.
    WithCompilerOnAndOff([&](const char* compiler) {
        for (const auto& [script, ring] : cases) {
            // Wrapping the script in a function lets it use several statements and its own return.
            RunLua(fmt::format("function edited() {} end", script));
            // The first half comes from GetItem and the second from the links, so a sound ring
            // gives the same letters twice.
            EXPECT_EQ(RunLua<std::string>("local r = edited(); return items(r) .. ' ' .. walk(r)"),
                      fmt::format("{} {}", ring, ring))
                << script << " " << compiler;
        }
    });
}

TEST_F(Rings, AnswerQuestionsAboutTheirPayloads) {
    // Locate gives the first of several equal cells, so b in "abcb" is at 1, and -1 for a cell
    // that is not there.
    const std::pair<const char*, const char*> cases[] = {
        {"ring(''):GetLength()", "0"},
        {"ring('abc'):GetLength()", "3"},
        {"ring(''):IsEmpty()", "true"},
        {"ring('a'):IsEmpty()", "false"},
        {"ring('abc'):IsFull()", "false"},
        {"ring('abcb'):Locate(cells.b)", "1"},
        {"ring('abc'):Locate(cells.x)", "-1"},
        {"ring('') .Head == nil", "true"},
        {"letter(ring('abc')[1].Data)", "b"},
        {"LoopLinkNode.New().Data == nil and LoopLinkNode.New().Next == nil", "true"},
        {"letter(LoopLinkNode.New(cells.a).Data)", "a"},
        {"letter(node('a', node('b')).Next.Data)", "b"},
    };
    // Turning each answer into text lets numbers, booleans and letters share one table.
    for (const auto& [expression, answer] : cases)
        EXPECT_EQ(RunLua<std::string>(fmt::format("return tostring({})", expression)), answer) << expression;
}

TEST_F(Rings, RefuseWithTheirOwnWordsAndStayAsTheyWere) {
    // Insert takes places from 0 to the length, so 4 is the first refused for three cells. An
    // empty ring refuses even 0 and has to be started with Append. A successor must lie further on
    // or be the head, and a chain of new nodes must lead back into the ring, or it could not
    // close.
    const std::pair<const char*, const char*> cases[] = {
        {"r:GetItem(3)", "test:1: LoopLink.GetItem: 索引超出链表长度"},
        {"ring(''):GetItem(0)", "test:1: LoopLink.GetItem: 索引超出链表长度"},
        {"r:Insert(cells.x, 4)", "test:1: LoopLink.Insert: 给定索引超出链表长度"},
        {"r:Insert(cells.x, -1)", "test:1: LoopLink.Insert: 给定索引超出链表长度"},
        {"ring(''):Insert(cells.x, 0)", "test:1: LoopLink.Insert: 数据链表为空"},
        {"r:Delete(3)", "test:1: LoopLink.Delete: 给定索引超出链表长度"},
        {"ring(''):Delete(0)", "test:1: LoopLink.Delete: 链表为空，没有可清除的项"},
        {"ring(''):Locate(cells.a)", "test:1: LoopLink.Locate: 链表为空"},
        {"return r[3]", "test:1: LoopLink.Item: 索引超出链表长度"},
        {"return r[-1]", "test:1: LoopLink.Item: 索引超出链表长度"},
        {"return ring('')[0]", "test:1: LoopLink.Item: 链表为空"},
        {"r[3] = node('x', r[0])", "test:1: LoopLink.Item: 索引超出链表长度"},
        {"ring('')[0] = node('x')", "test:1: LoopLink.Item: 链表为空"},
        {"r:Append(nil)", "test:1: LoopLink.Append: LoopLink: the item must be a LoopScrollItem, got nil"},
        {"r[0].Next = nil",
         "test:1: LoopLinkNode.Next: LoopLink: a node's successor must be a LoopLinkNode of its ring, got nil"},
        {"r[2].Next = r[1]",
         "test:1: LoopLinkNode.Next: LoopLink: a node's successor must come later in its ring, or be its head"},
        {"r[0].Next = ring('abc')[1]",
         "test:1: LoopLinkNode.Next: LoopLink: a node's successor must come later in its ring, or be its head"},
        {"r[1] = node('x', node('b'))",
         "test:1: LoopLink.Item: LoopLink: a node's successor must be a LoopLinkNode of its ring, got nil"},
        {"r.Head = nil", "test:1: LoopLink.Head: needs a LoopLinkNode, got nil"},
        {"LoopLink.New(nil)", "test:1: LoopLink.New: needs a LoopLinkNode, got nil"},
        {"return r.Head[0]", "test:1: LoopLinkNode has no member \"0\""},
    };
    WithCompilerOnAndOff([&](const char* compiler) {
        for (const auto& [script, message] : cases) {
            // A fresh ring for each script, so that an earlier refusal cannot affect a later one.
            RunLua("r = ring('abc')");
            EXPECT_EQ(RunLua<std::string>(fmt::format("return fails(function() {} end)", script)), message)
                << script << " " << compiler;
            // Walking the links shows that the refusal came before any of them was changed.
            EXPECT_EQ(RunLua<std::string>("return walk(r)"), "abc") << script;
        }
    });
}

TEST_F(Rings, HandOutEachNodeOnceAndFollowItsPayload) {
    // Asking twice for a node gives the same one, so scripts can compare them. It also goes along
    // with its cell: after a is deleted and appended again, r[2] is the node that was held all the
    // time.
    EXPECT_TRUE(RunLua<bool>(R"(local r = ring('abc')
        local a = r.Head
        local same = a == r[0] and a.Next == r[1] and a.Next.Next.Next == a
        r:Delete(0); r:Append(cells.a)
        return same and r[2] == a and letter(a.Next.Data) == "b")"));
    // From "abc" the ring becomes "acb" and then "ab". The held node still has its cell b, while
    // the node of the removed c has no successor.
    EXPECT_EQ(RunLua<std::string>(R"(local r = ring('abc')
        local b = r[1]; r:Delete(1); r:Append(cells.b)
        local taken = r[1]; r:Delete(1)
        return letter(b.Data) .. " " .. tostring(taken.Next) .. " " .. walk(r))"),
              "b nil ab");
    // A node made by a script becomes part of the ring itself, not a copy of it, and being alone
    // it is its own successor.
    EXPECT_EQ(RunLua<std::string>(R"(local r, x = ring('abc'), node('x')
        r.Head = x
        return tostring(x == r.Head and x.Next == x))"),
              "true");
}

}  // namespace
}  // namespace tamrel

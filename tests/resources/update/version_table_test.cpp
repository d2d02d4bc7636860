#include "resources/update/version_table.h"

#include "support/expect.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

class VersionTableFile : public testing::Test {
protected:
    static VersionRef Record(std::string name, std::string md5 = "m") {
        return std::make_shared<VersionFileObject>(VersionRecord{std::move(md5), std::move(name)});
    }

    std::shared_ptr<VersionTable> Load(std::string_view layout = "1.1") {
        auto table = std::make_shared<VersionTable>();
        table->LoadToLocalPath(path, layout);
        return table;
    }

    TempFolder folder;
    const std::string path = folder / "v.vipqd2";
};

TEST_F(VersionTableFile, HasItsStoredForm) {
    const auto table = Load();
    table->versionvalue = 5;
    table->checkVersion = 6;
    table->SaveFile();
    table->AddVersion(std::make_shared<VersionFileObject>(VersionRecord{"m", "f", 2, true, 3, 4, "p", "z", true, 7}));
    const Bytes bytes = ReadFile(path);
    EXPECT_EQ(ToHex(bytes),
              "050000000000000001000000060000000000000001000000"
              "016d01660200000000000000010300000000000000"
              "04000000000000000170017a010700000000000000");

    WriteFile(path, bytes.substr(0, 8) + bytes.substr(20));
    EXPECT_EQ(Load("1.0")->GetObject("f")->ToByte(), bytes.substr(24));
}

TEST_F(VersionTableFile, KeepsTheLastRecordOfAFileAndIsNotEmptiedBySaving) {
    const auto table = Load();
    table->AddVersion(Record("a", "first"));
    table->AddVersion(Record("a", "second"));
    table->Delete();
    table->SaveFile();
    EXPECT_EQ(ReadFile(path)[20], 2);
    EXPECT_EQ(Load()->GetObject("a")->md5, "second");
}

TEST_F(VersionTableFile, TakesAppendsAfterOneThatWasTornAnywhere) {
    const Bytes torn = Record("a torn one with a long name")->ToByte();
    for (size_t length = 0; length <= torn.size(); ++length) {
        RemoveFile(path);
        const auto table = Load();
        table->AddVersion(Record("a"));
        File(path, File::Mode::Update).Append(torn.substr(0, length));
        (length % 2 ? table : Load())->AddVersion(Record("b"));
        EXPECT_EQ(Load()->list->Count(), 2u) << length;
        EXPECT_NE(Load()->GetObject("b"), nullptr) << length;
    }
}

TEST_F(VersionTableFile, KeepsWhatCameBeforeAnyDamage) {
    const auto table = Load();
    table->AddVersion(Record("a"));
    const size_t second = ReadFile(path).size();
    table->AddVersion(Record("b"));
    const Bytes whole = ReadFile(path), ones(6, '\xFF');
    const std::pair<Bytes, size_t> cases[] = {{whole.substr(0, 10), 0},
                                              {whole.substr(0, whole.size() - 1), 1},
                                              {Bytes(whole).replace(20, 4, ones, 0, 4), 0},
                                              {Bytes(whole).replace(23, 1, "\x7F"), 2},
                                              {Bytes(whole).replace(second, 6, ones), 1}};
    for (const auto& [bytes, kept] : cases) {
        WriteFile(path, bytes);
        EXPECT_EQ(Load()->list->Count(), kept);
        EXPECT_FALSE(FileExists(path));
        EXPECT_LOGGED("v.vipqd2");
    }
}

TEST_F(VersionTableFile, IsWrittenByNameAndIndexedAsItStandsInAnyOrderOfLookUp) {
    const auto table = Load();
    for (const char* name : {"c", "a", "b"}) table->AddDicObject(Record(name, std::string("old ") + name));
    table->SaveFile();
    const auto namesOf = [](const LocalIndex& index) {
        std::vector<std::string> names;
        index.ForEachName([&](std::string_view name) { names.emplace_back(name); });
        return names;
    };
    EXPECT_THAT(namesOf(*Load()->Index()), ElementsAre("a", "b", "c"));

    // A record appended for a name that the file has already stands in for the earlier one.
    for (const bool appended : {false, true}) {
        if (appended) table->AddVersion(Record("b", "new b"));
        const auto index = Load()->Index();
        for (const auto& order :
             std::vector<std::vector<std::string>>{{"a", "b", "c"}, {"c", "b", "a"}, {"b", "x", "a"}}) {
            const LocalIndex::Entry* previous = nullptr;
            for (const std::string& name : order) {
                const LocalIndex::Entry* found = index->FindAfter(previous, name);
                const std::string expected = name == "x" ? "" : name == "b" && appended ? "new b" : "old " + name;
                EXPECT_EQ(found ? std::string(index->Md5Of(*found)) : "", expected) << name << appended;
                EXPECT_EQ(index->Find(name), found);
                if (found) previous = found;
            }
        }
    }
}

}  // namespace
}  // namespace tamrel

/*
 * Checks the string helpers offered to Lua scripts: ciphers, Base64 and text patterns. The ciphers
 * are compared with what the openssl and iconv commands produce, so both must be installed,
 * openssl with its legacy provider. The pattern checks run in Lua from a table of texts to accept
 * and texts to refuse.
 */
#include "core/text/extend_string.h"

#include "core/helpers/extend_bytes.h"
#include "support/command.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

using S = ExtendString;

class Ciphers : public TestFramework {
protected:
    // Single DES lives in the legacy provider. The default one must be named as well, since naming
    // any provider stops it from being loaded by itself.
    Bytes OpenSsl(std::string_view cipher, ByteView key, ByteView iv, ByteView plain) {
        return RunCommand(fmt::format("openssl enc -provider legacy -provider default -{} -K {} -iv {} -in {}", cipher,
                                      ToHex(key), ToHex(iv), folder.Write("plain", plain)));
    }

    // Characters of three and four bytes make the byte length differ from the character count, and
    // the length makes the blocks chain.
    const std::string text = "传奇 has more than one block 😀";
};

TEST_F(Ciphers, DesAgreesWithOpenSsl) {
    const std::string secret = ToBase64(OpenSsl("des-cbc", "8bytekey", "an8byteI", text));
    EXPECT_EQ(S::Encrypt_DES(text, "8bytekey", "an8byteI"), secret);
    EXPECT_EQ(S::Decrypt_DES(secret, "8bytekey", "an8byteI"), text);
    // A byte order mark at the start goes in but does not come out.
    EXPECT_EQ(S::Decrypt_DES(S::Encrypt_DES("\uFEFFx", "8bytekey", "an8byteI"), "8bytekey", "an8byteI"), "x");

    // Encrypt_MD5 fills this in. The comparison below shows that it serves as both key and IV.
    std::string key;
    const std::string hex = S::Encrypt_MD5(text, key);
    EXPECT_THAT(hex, testing::MatchesRegex("[0-9A-F]+"));
    EXPECT_EQ(ToLower(hex), ToHex(OpenSsl("des-cbc", key, key, text)));
    // Lower case is accepted, and an odd digit left over at the end is ignored.
    EXPECT_EQ(S::Decrypt_MD5(ToLower(hex) + "7", key), text);
    EXPECT_TRUE(RunLua<bool>("return ExtendString.Decrypt_MD5(ExtendString.Encrypt_MD5('文')) == '文'"));
}

TEST_F(Ciphers, TripleDesAgreesWithOpenSsl) {
    // A key of 16 bytes selects the two-key form and one of 24 the three-key form. The text is
    // turned into ASCII first, so the Chinese character is already a question mark when it is
    // encrypted.
    for (const auto& [cipher, key] :
         Files{{"des-ede-cbc", "sixteen byte key"}, {"des-ede3-cbc", "a key of twenty-four b.."}}) {
        const std::string secret = ToBase64(OpenSsl(cipher, key, Deployment::Current().tripleDesIv, "? and ASCII"));
        EXPECT_EQ(S::EncryptDES3("文 and ASCII", key), secret);
        EXPECT_EQ(S::DecryptDES3(secret, key), "? and ASCII");
    }
}

TEST_F(Ciphers, AesAgreesWithOpenSslUnderTheDeploymentsSalt) {
    WritePackaged("settings.json", R"({"salt": "0123456789abc"})");
    Deployment::Load(folder / "app");
    // The 48 bytes derived are split into a 32-byte key and a 16-byte IV.
    const Bytes derived = RunCommand(
        "openssl kdf -binary -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:phrase -kdfopt salt:0123456789abc "
        "-kdfopt iter:1000 PBKDF2");
    // This cipher works on UTF-16 text, unlike the DES ones above, which take UTF-8.
    const Bytes utf16 = RunCommand("iconv -f UTF-8 -t UTF-16LE " + folder.Write("text", text));
    std::string secret = ToBase64(OpenSsl("aes-256-cbc", derived.substr(0, 32), derived.substr(32), utf16));
    EXPECT_EQ(S::Encrypt_RFC(text, "phrase"), secret);

    // The next step needs a plus sign to replace. A space in its place, as form decoding leaves
    // it, must still decrypt.
    ASSERT_THAT(secret, HasSubstr("+"));
    std::ranges::replace(secret, '+', ' ');
    EXPECT_EQ(S::Decrypt_RFC(secret, "phrase"), text);
}

TEST_F(Ciphers, ReportBadInputEachInItsOwnWay) {
    EXPECT_FAILS(S::Decrypt_Base64("!"), "not Base64");
    // "AAAA" is good Base64 but gives three bytes, which is no whole block.
    EXPECT_FAILS(S::Decrypt_RFC("AAAA", "phrase"), "padding");
    EXPECT_FAILS(S::Decrypt_MD5("0g", "8bytekey"), "not hexadecimal");
    EXPECT_FAILS(S::Encrypt_DES("x", "short", "an8byteI"), "key must be 8 bytes");
    EXPECT_FAILS(S::Encrypt_DES("x", "8bytekey", ""), "IV must be 8 bytes");
    // Key and text are both bad here; the key is reported, so it is checked first. With a good
    // key, the next line gets the error as its result and nothing is thrown.
    EXPECT_FAILS(S::DecryptDES3("!", "short"), "16 or 24");
    EXPECT_EQ(S::DecryptDES3("!", "sixteen byte key"), "Error: the text is not Base64");
    EXPECT_TRUE(RunLua<bool>("return ExtendString.Decrypt_DES('!', '8bytekey', 'an8byteI') == nil"));
}

TEST_F(Ciphers, Base64TakesAnEncoding) {
    RunLua(R"(
        for encoding, expected in pairs {UTF8 = "YfCfmIA=", Unicode = "YQA92ADe", BigEndianUnicode = "AGHYPd4A",
                                         UTF32 = "YQAAAAD2AQA="} do
            assert(ExtendString.Encrypt_Base64("a😀", Encoding[encoding]) == expected, encoding)
            assert(ExtendString.Decrypt_Base64(expected, Encoding[encoding]) == "a😀", encoding)
        end
        assert(ExtendString.Encrypt_Base64 "" == "" and ExtendString.Decrypt_Base64 "" == "")
    )");
    // A high surrogate without its partner and a last odd byte are each replaced, and the "a"
    // between them is kept. The length is given because the bytes include a null.
    EXPECT_EQ(DecodeText(ByteView("\x3D\xD8\x61\0\x62", 5), Encoding::Unicode), "\uFFFDa\uFFFD");
}

using Checks = TestFramework;

TEST_F(Checks, AcceptWhatTheirPatternsSay) {
    // The first list of each check must be accepted and the second refused. Some checks look for a
    // match anywhere, as "x15x" shows, while others take the whole text. HasChinese ends at
    // U+9FA5, so the character right after it is refused. An empty text or nil is false for all in
    // the table; IsNumber stands apart, taking a blank and raising an error when called without an
    // argument.
    RunLua(R"(
        local cases = {
            IsUint = {{"007", "1\n"}, {"-1", "1\n\n", "\255"}},
            IsInt = {{"-12", "+3"}, {"1.5"}},
            IsUfloat = {{"1.5", "12"}, {"1", "-1.5"}},
            IsFloat = {{"3.14", "+12"}, {"1."}},
            IsChatMsg = {{"head{1}hi"}, {"head1"}},
            IsEmail = {{"a-b@例子.com"}, {"a@b.cn", "a@b.COM"}},
            HasChinese = {{"a一b", "\255龥"}, {"abc", "龦"}},
            IsTellPhone = {{"010-12345678", "1234567", "1{3.4}-1234567"}, {"123456"}},
            IsMobilePhone = {{"13", "x15x", "18123456789"}, {"12", "1812345678"}},
            IsSend = {{"a123456"}, {"12345"}},
            IsURL = {{"http://a-b.c?x=1", " ftp://10.0.0.1"}, {"a.com", " ftp://10.0.0.256"}},
            IsMoney = {{"1x", "x1.5"}, {"x1"}},
        }
        for name, texts in pairs(cases) do
            local check = ExtendString[name]
            for _, text in ipairs(texts[1]) do assert(check(text), name .. " refuses " .. text) end
            for _, text in ipairs(texts[2]) do assert(not check(text), name .. " accepts " .. text) end
            assert(not check "" and not check(nil), name)
        end
        local IsNumber = ExtendString.IsNumber
        assert(IsNumber " 1,234.5 " and IsNumber " " and IsNumber "１２" and not IsNumber "1,23" and not pcall(IsNumber))
    )");
}

TEST(ExtendBytes, GivesNothingForADamagedStream) {
    const Bytes packed = ExtendBytes::Compress(Bytes(5000, 'x'));
    EXPECT_EQ(ExtendBytes::Decompress(packed), Bytes(5000, 'x'));
    // With its last byte missing the stream gives no value at all, not the part that could be
    // unpacked.
    EXPECT_EQ(ExtendBytes::Decompress(packed.substr(0, packed.size() - 1)), std::nullopt);
}

}  // namespace
}  // namespace tamrel

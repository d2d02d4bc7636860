/*
 * Makes the helper classes known to the script registry, under the names by which scripts use
 * them. RegisterHelperTypes is the way in and runs one registrar for each group. Most entries bind
 * a C++ function directly, while small wrappers adapt those whose arguments scripts may leave out.
 * Apart from the colour dictionary and the persistent texts, which scripts reach as live objects,
 * the entries are plain functions, records and an enum.
 */
#include "core/helpers/types.h"

#include "core/helpers/dictionary_type.h"
#include "core/helpers/gui_tool.h"
#include "core/helpers/lua_assist.h"
#include "core/helpers/persistent_data_json.h"
#include "core/helpers/tool.h"
#include "core/text/extend_string.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {
namespace {

// Registers the types that Tool's functions hand out along with Tool itself: the colour dictionary
// for the cache property, and DateTime for the result of ServerLongToDataTime.
void RegisterTool(Registry& types) {
    RegisterDictionary<Color>(types, "ColorDictionary");
    types.Record<DateTime>("DateTime")
        .Setting("Year", &DateTime::year)
        .Setting("Month", &DateTime::month)
        .Setting("Day", &DateTime::day)
        .Setting("Hour", &DateTime::hour)
        .Setting("Minute", &DateTime::minute)
        .Setting("Second", &DateTime::second)
        .Setting("Millisecond", &DateTime::millisecond)
        .Setting("DayOfWeek", &DateTime::dayOfWeek);

    // The return type `auto&` matters: with a plain `auto` the lambda would return a copy, and
    // entries that a script adds would never reach the cache of CoverHtmlToRGB. The pointer is
    // read at each call, so a replaced dictionary shows up at once.
    const auto cache = []() -> auto& {
        return *Tool::HtmlToRGBDic;
    };
    // Swaps the whole cache. The parameter is a reference, so there is no null to pass in, which
    // CoverHtmlToRGB relies on when it uses the pointer unchecked. That function reads the pointer
    // anew each time, so its next call already looks in the new dictionary.
    const auto setCache = [](Dictionary<Color>& to) { Tool::HtmlToRGBDic = Share(to); };
    // The strings after each function name its parameters in their C++ order, so a changed
    // parameter list has to be changed here as well.
    types.Static("Tool")
        .StaticProperty("HtmlToRGBDic", cache, setCache)
        .Function("ConvertDataTimeToInt", &Tool::ConvertDataTimeToInt)
        .Function("GetLastTime", &Tool::GetLastTime, "serverTime")
        .Function("ServerLongToDataTime", &Tool::ServerLongToDataTime, "longTime")
        .Function("TickToFloat", &Tool::TickToFloat, "tick")
        .Function("GetMiddlePosition", &Tool::GetMiddlePosition, "a", "b", "direction", "distance")
        .Function("CoverHtmlToRGB", &Tool::CoverHtmlToRGB, "h")
        .Function("ReplaceStringSpace", &Tool::ReplaceStringSpace, "str")
        .Function("fileToMD5", &Tool::fileToMD5, "fileName")
        .Function("IsPointerOverUIObject", &Tool::IsPointerOverUIObject, "position");

    // Instance is a function in C++ but a property here. It yields the same object each time, so a
    // text set by one script can be read by another under the same key.
    types.Class<PersistentDataJson>("PersistentDataJson")
        .StaticProperty("Instance", &PersistentDataJson::Instance)
        .Method("SetData", &PersistentDataJson::SetData, "key", "value")
        .Method("ReadData", &PersistentDataJson::ReadData, "key")
        .Method("RemoveData", &PersistentDataJson::RemoveData, "key");
}

/// Scripts may leave the encoding out.
auto WithOptionalEncoding(std::string (*convert)(std::string_view, Encoding)) {
    // The function pointer is captured by value, because the lambda outlives this call and the
    // parameter does not.
    return [convert](std::string_view content, std::optional<Encoding> encode) {
        // An encoding left out arrives as an empty optional and becomes UTF8; one that is given,
        // such as ASCII, passes through unchanged.
        return convert(content, encode.value_or(Encoding::UTF8));
    };
}

/// Nil fails the check, as an empty text does.
auto WithOptionalText(bool (*check)(std::string_view)) {
    // The test for a value comes first, so nil gives false without running the check, and the
    // optional is never read while empty.
    return [check](const std::optional<std::string>& content) { return content && check(*content); };
}

void RegisterExtendString(Registry& types) {
    using enum Encoding;
    // Scripts see only the names listed here, so a new encoding needs its own pair before they can
    // pass it to the Base64 functions.
    types.Enum<Encoding>("Encoding", {{"UTF8", UTF8},
                                      {"ASCII", ASCII},
                                      {"Unicode", Unicode},
                                      {"BigEndianUnicode", BigEndianUnicode},
                                      {"UTF32", UTF32}});

    // Two wrappers are at work here. The Base64 pair gets the default encoding, and the checks
    // from IsUint on answer false for nil. IsNumber is bound without that wrapper, so the nil rule
    // is not added to it here.
    types.Static("ExtendString")
        .Function("Encrypt_Base64", WithOptionalEncoding(ExtendString::Encrypt_Base64), "content", "encode")
        .Function("Decrypt_Base64", WithOptionalEncoding(ExtendString::Decrypt_Base64), "content", "encode")
        .Function("Encrypt_MD5", &ExtendString::Encrypt_MD5, "content", "key")
        .Function("Decrypt_MD5", &ExtendString::Decrypt_MD5, "content", "key")
        .Function("Encrypt_DES", &ExtendString::Encrypt_DES, "data", "key", "iv")
        .Function("Decrypt_DES", &ExtendString::Decrypt_DES, "data", "key", "iv")
        .Function("Encrypt_RFC", &ExtendString::Encrypt_RFC, "inText", "key")
        .Function("Decrypt_RFC", &ExtendString::Decrypt_RFC, "cryptTxt", "key")
        .Function("EncryptDES3", &ExtendString::EncryptDES3, "content", "key")
        .Function("DecryptDES3", &ExtendString::DecryptDES3, "content", "key")
        .Function("IsNumber", &ExtendString::IsNumber, "content")
        .Function("IsUint", WithOptionalText(ExtendString::IsUint), "content")
        .Function("IsInt", WithOptionalText(ExtendString::IsInt), "content")
        .Function("IsUfloat", WithOptionalText(ExtendString::IsUfloat), "content")
        .Function("IsFloat", WithOptionalText(ExtendString::IsFloat), "content")
        .Function("IsChatMsg", WithOptionalText(ExtendString::IsChatMsg), "content")
        .Function("IsEmail", WithOptionalText(ExtendString::IsEmail), "content")
        .Function("HasChinese", WithOptionalText(ExtendString::HasChinese), "content")
        .Function("IsTellPhone", WithOptionalText(ExtendString::IsTellPhone), "content")
        .Function("IsMobilePhone", WithOptionalText(ExtendString::IsMobilePhone), "content")
        .Function("IsSend", WithOptionalText(ExtendString::IsSend), "content")
        .Function("IsURL", WithOptionalText(ExtendString::IsURL), "content")
        .Function("IsMoney", WithOptionalText(ExtendString::IsMoney), "content");
}

// Each coordinate has a parameter of its own instead of sharing one vector argument. The names
// "x", "y" and "z" therefore recur in the setters and the getters alike.
void RegisterLuaAssist(Registry& types) {
    types.Static("LuaAssist")
        .Function("SetTransformPos", &LuaAssist::SetTransformPos, "t", "x", "y", "z")
        .Function("GetTransformPos", &LuaAssist::GetTransformPos, "t", "x", "y", "z")
        .Function("SetTransformLocalPos", &LuaAssist::SetTransformLocalPos, "t", "x", "y", "z")
        .Function("GetTransformLocalPos", &LuaAssist::GetTransformLocalPos, "t", "x", "y", "z")
        .Function("SetAnchoredPosition", &LuaAssist::SetAnchoredPosition, "t", "x", "y")
        .Function("GetAnchoredPosition", &LuaAssist::GetAnchoredPosition, "t", "x", "y")
        .Function("SetMainCameraPos", &LuaAssist::SetMainCameraPos, "x", "y", "z", "lerp", "smooth")
        .Function("GetMainCameraPos", &LuaAssist::GetMainCameraPos, "x", "y", "z")
        .Function("GetNormalized", &LuaAssist::GetNormalized, "x", "y", "z", "unitX", "unitY", "unitZ");
}

}  // namespace

// The registrars above are local to this source, so a new one among them takes effect only when it
// is called from here.
void RegisterHelperTypes(Registry& types) {
    RegisterTool(types);
    RegisterExtendString(types);
    RegisterLuaAssist(types);
    RegisterGuiTool(types);
}

}  // namespace tamrel

#include "resources/update/app_package_update.h"

#include "base/log.h"
#include "core/config/app_config.h"
#include "core/config/config.h"
#include "core/helpers/tool.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "net_platform/utility/mobile_utility.h"
#include "resources/update/my_download.h"
#include "resources/update/update_progress.h"

namespace tamrel {

bool AppPackageUpdate::Begin(SceneObject& host, const Package& package) {
    const std::string path = Config::persistentDataPath + "/f.apk";
    if (InstallApp(path, package.md5)) return true;

    UpdateProgress::Show("版本更新", "目标->" + package.version, 0.1f);
    const auto O_completed1 = [path, md5 = package.md5](const HttpResponse& response) {
        if (!response.Succeeded())
            Log(LogLevel::Error, response.error);
        else if (!InstallApp(path, md5))
            LogError("{} does not have the MD5 \"{}\", and is not installed", path, md5);
    };
    auto& update = host.AddComponent<AppPackageUpdate>();
    const std::string url = fmt::format("{}?v={}", package.url, Tool::MinuteStamp());
    update.reqapk = Service<HttpClient>().Get(MyDownload::FileRequest(url, {path}), O_completed1);
    update.StartRoutine(update.ApkUpdate());
    return false;
}

bool AppPackageUpdate::InstallApp(const std::string& path, std::string_view apk_md5) {
    if (!FileExists(path) || Tool::fileToMD5(path) != apk_md5) return false;
    MobileUtility::Call<"installApp">(path);
    return true;
}

Routine AppPackageUpdate::ApkUpdate() {
    while (!reqapk.IsDone()) {
        co_await Wait::EndOfFrame();
        const float fraction = reqapk.Fraction();
        UpdateProgress::Show("版本更新", fmt::format("进度->{:.2f}%", fraction * 100), fraction);
    }
}

Routine AppPackageUpdate::GoToAppstore() {
    UpdateProgress::Show("当前存在新的版本内容，请前往AppStore下载更新", "正在跳转，请稍后...", 0.1f);
    co_await Wait::Seconds(2);
    Service<Host>().OpenStorePage(AppConfig::AppstoreID);
}

}  // namespace tamrel

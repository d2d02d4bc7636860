#include "resources/update/update_progress.h"

#include "base/log.h"

namespace tamrel {

void UpdateProgress::ShowFailure(std::string_view content, std::string_view reason) {
    LogError("{}: {}", content, reason);
    if (display) display("更新失败", content, 0, false);
}

}  // namespace tamrel

#include "world/grid/v2.h"

#include "engine/scene/engine.h"

namespace tamrel {
namespace {

struct Scratch {
    std::shared_ptr<V2> pair = std::make_shared<V2>(0, 0);
};

}  // namespace

V2& V2::ConvertToV2OneUse(Vector2 v) {
    V2& pair = *Service<Scratch>().pair;
    pair.x = Truncate(v.x);
    pair.y = Truncate(v.y);
    return pair;
}

}  // namespace tamrel

/*
 * Registers AssetBundleMgr with the type registry as a component and hides it from scripts.
 */
#include "resources/bundles/types.h"

#include "engine/object/type_builder.h"
#include "resources/bundles/asset_bundle_mgr.h"

namespace tamrel {

void RegisterBundleHandleTypes(Registry& types) {
    types.Component<AssetBundleMgr>("AssetBundleMgr").HiddenFromScripts();
}

}  // namespace tamrel

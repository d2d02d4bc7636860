#pragma once

namespace tamrel {

class VersionTable;

/// Brings the resources that came with the app into the platform folder and into `table`, unless it has them already.
/// After a pack that could not be copied, the table still counts as older, so that the next start tries again. Tells
/// whether the table changed.
bool MergePackagedResources(VersionTable& table);

}  // namespace tamrel

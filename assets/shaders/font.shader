// Text in the world, over its outline.
@shader Tamrel/Font
@batching geometry
@include glyphs.glsl

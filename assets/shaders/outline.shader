// Outlined names, which nothing in the world hides.
@shader Tamrel/Outline
@batching geometry
@include glyphs.glsl
@depth-test always

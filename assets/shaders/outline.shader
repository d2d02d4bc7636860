// Outlined names, which nothing in the world hides.
@shader Tamrel/Outline
@include glyphs.glsl
@depth-test always

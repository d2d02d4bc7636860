// Text in the world, over its outline.
@shader Tamrel/Font
@include glyphs.glsl

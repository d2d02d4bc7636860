// Text in the world. The glyphs are in the alpha of the font's atlas.
@shader Tamrel/Font
@include glyphs.glsl

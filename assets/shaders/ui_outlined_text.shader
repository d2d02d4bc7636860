// Texts of the interface whose glyphs carry their outline.
@shader Tamrel/UI/OutlinedText
@batching none
@include glyphs.glsl

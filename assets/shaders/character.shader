// Sprite models that can show a condition: turned to stone, frozen, poisoned or enraged.
@shader Tamrel/SpriteDefaltChar
@keywords GeryEffect IceEffect PoEffect RedEffect
@batching textures
@include transparent.glsl
@include plain_vertex.glsl

@fragment
void main() {
    outColor = texture(_MainTex, uv) * tint;
    float brightness = dot(outColor.rgb, vec3(0.299, 0.587, 0.114));
#if defined(GeryEffect)
    outColor.rgb = vec3(brightness);
#elif defined(IceEffect)
    outColor.rgb = brightness * vec3(0.5, 0.9, 1.6);
#elif defined(PoEffect)
    outColor.rgb = brightness * vec3(0.4, 1.4, 0.4);
#elif defined(RedEffect)
    outColor.rgb = brightness * vec3(1.8, 0.4, 0.4);
#endif
}

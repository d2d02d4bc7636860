// Brings any brightness into the screen's range. The curves work on light, which is taken as the square of a colour.
uniform float _Adapted_Lum;

vec3 ToneMapped(vec3 color) {
    vec3 light = color * color * _Adapted_Lum;
#if defined(ACES)
    return sqrt(light * (2.51 * light + 0.03) / (light * (2.43 * light + 0.59) + 0.14));
#elif defined(REINHARD)
    return sqrt(light / (1.0 + light));
#elif defined(PHOTOGRAPHIC)
    return sqrt(1.0 - exp2(-light));
#else
    return color;
#endif
}

// The table is N squares of N pixels side by side: red runs across each, green up, and blue from square to square.
vec3 Graded(vec3 color, sampler2D table) {
    float n = float(textureSize(table, 0).y);
    vec3 cell = clamp(color, 0.0, 1.0) * (n - 1.0);
    float square = floor(cell.b);
    vec2 place = vec2((square * n + cell.r + 0.5) / (n * n), (cell.g + 0.5) / n);
    return mix(textureLod(table, place, 0.0).rgb, textureLod(table, place + vec2(1.0 / n, 0.0), 0.0).rgb, cell.b - square);
}

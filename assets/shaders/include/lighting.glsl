// The world's ambient light, sun, reflection and fog, for the stage that includes this.
uniform vec3 ambientSky, ambientEquator, ambientGround;
uniform vec3 sunDirection, sunColor;
uniform sampler2D reflection;
uniform float reflectionIntensity;
uniform vec3 fogColor;
uniform vec4 fogShape;  // Mode (0 is none), start, end, density.

vec3 LightOn(vec3 normal) {
    vec3 ambient = mix(ambientEquator, normal.y > 0.0 ? ambientSky : ambientGround, abs(normal.y));
    return ambient + sunColor * max(dot(normal, -sunDirection), 0.0);
}

vec3 Reflected(vec3 direction) {
    const float pi = 3.14159265;
    vec2 place = vec2(atan(direction.x, direction.z) / (2.0 * pi), asin(clamp(direction.y, -1.0, 1.0)) / pi) + 0.5;
    return textureLod(reflection, place, 0.0).rgb * reflectionIntensity;
}

vec3 Fogged(vec3 color, float away) {
    if (fogShape.x == 0.0) return color;
    float thickness = fogShape.w * away;
    float clarity = fogShape.x == 1.0 ? (fogShape.z - away) / max(fogShape.z - fogShape.y, 1e-4)
                                      : exp(fogShape.x == 2.0 ? -thickness : -thickness * thickness);
    return mix(fogColor, color, clamp(clarity, 0.0, 1.0));
}

/*
 * Compiles and links one pass for one set of keywords, then lists the active uniforms so that
 * callers can set them. The source is put together from a shared prologue, the keyword
 * definitions, the stage's own declarations and the pass's code. Setting an input changes the
 * program in use, so `Use` must come before `Set`. A failure to compile or link, or a uniform of
 * an unsupported type, throws and releases the GL objects made so far.
 */
#include "engine/render/device/gpu_program.h"

#include <optional>
#include <string>

#include <GLES3/gl3.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace tamrel {
namespace {

// The version line must be the very first of the source, so the text starts right after the
// bracket and keywords are defined behind it.
constexpr std::string_view kPrologue = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 worldFromModel, viewFromWorld, clipFromWorld;
uniform vec3 cameraPosition;
uniform vec4 cameraLens;
uniform vec2 targetSize;
uniform float gameTime;
)";

constexpr std::string_view kVertexInputs = R"(layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv2;
layout(location = 4) in vec3 inNormal;
)";

constexpr std::string_view kFragmentOutputs = "layout(location = 0) out vec4 outColor;\n";

/// Puts a file and its line in the place of the "0:line" with which drivers begin a message.
std::string FirstMessage(std::string_view log, const ShaderFile& file) {
    const std::string_view message = Trim(Split(log, '\n')[0]);
    const size_t place = message.find("0:");
    if (place == std::string_view::npos) return std::string(message);

    const std::string_view rest = message.substr(place + 2);
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    const auto line = ParseNumber<size_t>(digits);
    if (!line || *line / ShaderFile::kLinesPerSource >= file.sources.size()) return std::string(message);
    return fmt::format("{}:{}{}", file.sources[*line / ShaderFile::kLinesPerSource],
                       *line % ShaderFile::kLinesPerSource, rest.substr(digits.size()));
}

/// Nothing, or the driver's log of a shader that did not compile or a program that did not link.
std::optional<std::string> FailureLog(GLuint object, GLenum status, decltype(&glGetShaderiv) getStatus,
                                      decltype(&glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (succeeded) return std::nullopt;
    // Starts empty, so that it is a valid string even if the driver writes nothing; longer logs
    // are cut at 1023 characters.
    char log[1024] = "";
    getLog(object, sizeof(log), nullptr, log);
    return log;
}

void AddStage(GLuint program, GLenum stage, const std::string& text, const ShaderFile& file) {
    const GLuint shader = glCreateShader(stage);
    // An attached shader is only marked by this and lives until the program goes; one that failed
    // to compile is freed at once.
    const ScopeExit release([&] { glDeleteShader(shader); });
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    if (const auto log = FailureLog(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog))
        throw Error("{}", FirstMessage(*log, file));
    glAttachShader(program, shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    if (const auto log = FailureLog(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog))
        throw Error("{}", Trim(*log));
}

}  // namespace

GpuProgram::Input::Input(ShaderName name, int location, unsigned type, int unit)
    : name(name),
      kind(type == GL_SAMPLER_2D   ? Kind::Texture
           : type == GL_FLOAT_MAT4 ? Kind::Matrix
                                   : Kind::Numbers),
      unit(unit),
      location(location),
      type(type) {}

void GpuProgram::Input::Set(Vector4 numbers) {
    // GL starts uniforms at zero, as `value` does, so a first zero need not be sent. All four
    // numbers are compared, however many the type uses.
    if (value[0] == numbers) return;
    value[0] = numbers;
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, numbers.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, numbers.x, numbers.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, numbers.x, numbers.y, numbers.z);
        default: return glUniform4f(location, numbers.x, numbers.y, numbers.z, numbers.w);
    }
}

void GpuProgram::Input::Set(const Matrix4& matrix) {
    if (value == matrix) return;
    value = matrix;
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

GpuProgram::GpuProgram(const ShaderFile& file, const ShaderFile::Pass& pass, uint32_t keywordMask)
    : id(glCreateProgram()) {
    std::string prologue(kPrologue);
    // Bit i stands for `keywords[i]`: a mask of 0b101 defines the first and the third.
    for (size_t i = 0; i < file.keywords.size(); ++i)
        if (keywordMask >> i & 1) prologue += fmt::format("#define {} 1\n", file.keywords[i]);

    try {
        AddStage(id, GL_VERTEX_SHADER, fmt::format("{}{}{}", prologue, kVertexInputs, pass.vertex), file);
        AddStage(id, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", prologue, kFragmentOutputs, pass.fragment), file);
        Link(id);
        FindInputs();
    } catch (const std::exception&) {
        // The destructor does not run for an object whose constructor threw, so the program is
        // deleted here.
        glDeleteProgram(id);
        throw;
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(id);
}

std::span<GpuProgram::Input> GpuProgram::Use() {
    glUseProgram(id);
    return inputs;
}

void GpuProgram::FindInputs() {
    // The `glUniform1i` below writes to the program in use.
    glUseProgram(id);
    GLint count = 0, units = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, sizeof(name), nullptr, &length, &type, name);
        // GL gives the three vector types consecutive values. Arrays are refused by their length,
        // since an input remembers just one value.
        const bool numbers = type == GL_FLOAT || (type >= GL_FLOAT_VEC2 && type <= GL_FLOAT_VEC4);
        if (length != 1 || !(numbers || type == GL_FLOAT_MAT4 || type == GL_SAMPLER_2D))
            throw Error("uniform {} must be one float, vec2, vec3, vec4, mat4 or sampler2D", name);

        const GLint location = glGetUniformLocation(id, name);
        inputs.emplace_back(name, location, type, units);
        // Samplers get units 0, 1, 2 and so on in the order found, set once here. For other types
        // `unit` is merely the next free number.
        if (type == GL_SAMPLER_2D) glUniform1i(location, units++);
    }
}

}  // namespace tamrel

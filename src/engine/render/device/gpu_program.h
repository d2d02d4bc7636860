#pragma once

#include <span>
#include <vector>

#include "engine/render/shader_name.h"
#include "formats/shader_file.h"

namespace tamrel {

/// One pass of a shader, compiled with one set of keywords.
class GpuProgram {
public:
    /// A uniform. It remembers its value, so that only a change reaches the driver.
    class Input {
    public:
        enum class Kind { Numbers, Matrix, Texture };

        Input(ShaderName name, int location, unsigned type, int unit);

        void Set(Vector4 numbers);
        void Set(const Matrix4& matrix);

        const ShaderName name;
        const Kind kind;
        const int unit;  ///< Where a texture is to be bound.

    private:
        int location;
        unsigned type;
        Matrix4 value{0.0f};
    };

    /// Fails with the compiler's message, led by the file and line.
    GpuProgram(const ShaderFile& file, const ShaderFile::Pass& pass, uint32_t keywordMask);
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram();

    /// Makes it the program that draws, and gives its inputs to be set.
    std::span<Input> Use();

private:
    void FindInputs();

    unsigned id = 0;
    std::vector<Input> inputs;
};

}  // namespace tamrel

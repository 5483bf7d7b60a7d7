// Floor of a window frame and of a window start: SDL and OpenGL ES 3.0 alone, with nothing of the
// game: a window of the same size with the same context (ES 3.0, double buffered, 24-bit depth,
// no multisampling), and each frame a cleared screen with one full-screen triangle drawn by the
// simplest shader, then presented. Prints the mean and 95th-percentile frame in milliseconds.
//   floor_gles_frame [FRAMES [WIDTH HEIGHT [DRAWS TRIANGLES [SAMPLES]]]]
//   defaults: 600 frames at 720 x 1280, no draws
// With 0 frames it is the floor of a window start: a first frame presented, then exit.
// With DRAWS and TRIANGLES it is the floor of a frame carrying the game's load: that many draw
// calls, each with its own uniforms, sharing that many triangles of one flat-coloured shader
// with the depth test, in bands that cover the screen once, into an offscreen target of SAMPLES
// samples (default 0) that is resolved and drawn to the window with the full-screen triangle.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* VERTEX = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

const char* FRAGMENT = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(0.2, 0.4, 0.8, 1.0); })";

// The load: flat triangles placed by a per-draw offset, one colour per draw.
const char* LOAD_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
uniform vec3 offset;
void main() { gl_Position = vec4(position + offset.xy, offset.z, 1.0); })";

const char* LOAD_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform vec4 tint;
out vec4 colour;
void main() { colour = tint; })";

// The offscreen picture copied to the window.
const char* COPY_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
uniform vec2 size;
out vec4 colour;
void main() { colour = texture(picture, gl_FragCoord.xy / size); })";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Program(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

// One band of the screen per draw, each a row of thin quads: `triangles` in all.
GLuint LoadMesh(int draws, int triangles) {
    const int quads = std::max(triangles / (2 * draws), 1);
    std::vector<float> corners;
    const float height = 2.0f / static_cast<float>(draws);
    for (int q = 0; q < quads; ++q) {
        const float x0 = -1.0f + 2.0f * static_cast<float>(q) / static_cast<float>(quads);
        const float x1 = -1.0f + 2.0f * static_cast<float>(q + 1) / static_cast<float>(quads);
        for (float c : {x0, 0.0f, x1, 0.0f, x1, height, x0, 0.0f, x1, height, x0, height}) corners.push_back(c);
    }
    GLuint buffer = 0, vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return vertexArray;
}

// The scene's target: multisampled when asked, resolved into a texture the window copies.
struct Target {
    GLuint draw = 0, resolved = 0, texture = 0;
    int samples = 0;

    Target(int width, int height, int sampleCount) : samples(sampleCount) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        draw = samples > 0 ? Multisampled(width, height) : resolved;
        GLuint depth = 0;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    GLuint Multisampled(int width, int height) const {
        GLuint colour = 0, framebuffer = 0;
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        return framebuffer;
    }
    void Resolve(int width, int height) const {
        if (draw == resolved) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, draw);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

struct Load {
    int draws = 0;
    int triangles = 0;
    int samples = 0;
};

void DrawLoad(const Load& load, const Target& target, GLuint loadProgram, GLuint loadMesh, GLuint copyProgram,
              GLuint emptyArray, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.draw);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(loadProgram);
    glBindVertexArray(loadMesh);
    const int quads = std::max(load.triangles / (2 * load.draws), 1);
    for (int d = 0; d < load.draws; ++d) {
        const float share = static_cast<float>(d) / static_cast<float>(load.draws);
        glUniform3f(glGetUniformLocation(loadProgram, "offset"), 0.0f, -1.0f + 2.0f * share, 0.5f - 0.4f * share);
        glUniform4f(glGetUniformLocation(loadProgram, "tint"), share, 0.5f, 1.0f - share, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, quads * 6);
    }
    glDisable(GL_DEPTH_TEST);
    target.Resolve(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(copyProgram);
    glUniform2f(glGetUniformLocation(copyProgram, "size"), static_cast<float>(width), static_cast<float>(height));
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    const int width = argc > 3 ? std::atoi(argv[2]) : 720;
    const int height = argc > 3 ? std::atoi(argv[3]) : 1280;
    Load load;
    if (argc > 5)
        load = {std::max(std::atoi(argv[4]), 1), std::max(std::atoi(argv[5]), 2), argc > 6 ? std::atoi(argv[6]) : 0};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(0);
    const GLuint program = Program(VERTEX, FRAGMENT);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glViewport(0, 0, width, height);
    const bool loaded = load.draws > 0;
    const GLuint loadProgram = loaded ? Program(LOAD_VERTEX, LOAD_FRAGMENT) : 0;
    const GLuint copyProgram = loaded ? Program(VERTEX, COPY_FRAGMENT) : 0;
    const GLuint loadMesh = loaded ? LoadMesh(load.draws, load.triangles) : 0;
    const Target target = loaded ? Target(width, height, load.samples) : Target(1, 1, 0);

    std::vector<double> times;
    const int drawn = std::max(frames, 1);
    for (int i = 0; i < drawn; ++i) {
        const auto start = std::chrono::steady_clock::now();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        if (loaded) {
            DrawLoad(load, target, loadProgram, loadMesh, copyProgram, vertexArray, width, height);
        } else {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        SDL_GL_SwapWindow(window);
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times) sum += t;
    std::printf("frames %zu  mean %.3f ms  p95 %.3f ms\n", times.size(), sum / static_cast<double>(times.size()),
                times[times.size() * 95 / 100]);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"

namespace Engine::Render {

// What a frame is drawn with. Geometry is in screen pixels from the top left.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginFrame(Rgba8 clear) = 0;
    // Triangles; a null texture draws vertex colours only.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    virtual void SetClip(std::optional<IntRect> clip) = 0;
    virtual void EndFrame() = 0;
    // Reads back the frame that was drawn last; false where nothing is drawn.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba) = 0;
    bool WriteFramePng(const std::string& path);

    // Frame statistics, also kept by the headless backend.
    int DrawCalls() const { return _drawCalls; }
    int Triangles() const { return _triangles; }

protected:
    void CountDraw(std::size_t indexCount) {
        ++_drawCalls;
        _triangles += static_cast<int>(indexCount / 3);
    }
    void ResetCounts() { _drawCalls = _triangles = 0; }

private:
    int _drawCalls = 0;
    int _triangles = 0;
};

// Computes everything, draws nothing: the backend of every test.
class HeadlessBackend final : public IRenderBackend {
public:
    HeadlessBackend(int width = 1080, int height = 1920) : _width(width), _height(height) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    void BeginFrame(Rgba8) override { ResetCounts(); }
    void DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int> indices) override {
        CountDraw(indices.size());
    }
    void SetClip(std::optional<IntRect>) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&) override { return false; }

private:
    int _width;
    int _height;
};

}  // namespace Engine::Render

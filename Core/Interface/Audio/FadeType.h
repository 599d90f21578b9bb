/*
 * Selects the shape that a volume fade follows over time.
 */
#pragma once

namespace Core::Interface::Audio {

enum class FadeType { SmoothStep = 0, CustomCurve = 1 };

}  // namespace Core::Interface::Audio

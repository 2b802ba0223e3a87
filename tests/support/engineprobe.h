#pragma once

#include "core/engine/lessonengine.h"

namespace vs {

// What tests and benchmarks reach behind the lesson's back: the scene itself, to set up a
// state no sequence of events gives quickly, or to look at it.
struct EngineProbe {
    static Scene& scene(LessonEngine& engine) { return engine.m_scene; }
};

namespace test {
inline Scene& sceneOf(LessonEngine& engine) {
    return EngineProbe::scene(engine);
}
}  // namespace test

}  // namespace vs

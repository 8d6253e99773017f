#pragma once

namespace Engine {

// Registers the engine's motion, physics, camera and particle components
// with ComponentRegistry under their class names, with the fields templates
// may set: SplinePath, SplineFollower, Animator, Collider, Rigidbody, Camera,
// ParticleEffect. Call it once at start-up before any template is loaded;
// calling it again changes nothing.
void RegisterMotionComponents();

} // namespace Engine

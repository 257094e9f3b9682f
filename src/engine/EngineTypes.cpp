/*
 * Registers the engine's component types in one call: the canvas types through their own function,
 * then those for audio, rendering, animation and physics.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

// A Runtime has to be current, and templates that use these components have to come later.
void RegisterEngineTypes() {
    RegisterCanvasTypes();
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<Camera, Light, Model, Highlighter, SpriteRenderer, ParticleSystem>();
    RegisterComponents<Animation, Animator, BoxCollider, BoxCollider2D, Rigidbody>();
}

}  // namespace ringside

/*
 * Draws an animated toy factory from simple meshes and paints a game-like interface over it. Build
 * sets the camera, lighting and meshes in the render queue and keeps the view-projection matrix;
 * Paint uses that matrix through ToScreen to pin labels to the floors. So Build has to run before
 * Paint, with the same drawable size, or the labels drift off the building. Motion is computed
 * from timeSecs alone, so the same time and size give the same picture.
 */
#include "backend/demo/DemoScene.h"

#include "backend/render/RenderQueue.h"
#include "backend/ui/Painter2D.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace Engine {

namespace {

// The offsets inside a floor are literals authored for this height: walls end at y + 2.45 and
// pillars at y + 2.55, just under the next slab at y + 2.6. Changing the height means revisiting
// them.
constexpr float kFloorHeight = 2.6f;
constexpr float kFloorWidth = 8.4f;
constexpr float kFloorDepth = 3.2f;

// Splits 0xRRGGBB into channels of 0..1: 0xF2A58E becomes about (0.95, 0.65, 0.56). Alpha comes
// separately; bits above the low 24 are ignored.
glm::vec4 Rgb(int hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// A vertex is scaled first, then turned about Y, then moved, so the scale follows the mesh's own
// axes and the position is not stretched by it.
glm::mat4 Place(glm::vec3 position, glm::vec3 scale, float yawRad = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    if (yawRad != 0.0f) m = glm::rotate(m, yawRad, glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

// Lying along X: cylinders are modelled standing on Y.
glm::mat4 PlaceRoller(glm::vec3 position, float radius, float length) {
    // The quarter turn about X carries the cylinder's Y axis onto Z, so the length runs across the
    // belt. A length of 1.05 centred on z 0.35 covers -0.175 to 0.875, slightly wider than the
    // belt's -0.15 to 0.85. The radius is doubled because the scale takes a diameter.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::half_pi<float>(), glm::vec3(1, 0, 0));
    return glm::scale(m, glm::vec3(radius * 2.0f, length, radius * 2.0f));
}

// Indexed by floor, here and in the machine colours. Raising kFloors without adding entries still
// compiles, but the new floors get 0, which is black.
constexpr std::array<int, DemoScene::kFloors> kWallColours = {0xF2A58E, 0xF7C58B, 0xA9CFA4, 0x9CC3E0};
constexpr std::array<int, DemoScene::kFloors> kMachineColours = {0x4FB3A9, 0xE86F5A, 0x6C8FD6, 0xF0B440};
constexpr std::array<int, 6> kProductColours = {0xFF8A65, 0xFFD54F, 0x81C784, 0x64B5F6, 0xBA68C8, 0xF06292};

// Body, eyes and headgear hang off the centre, which includes the bob, so they hop together. The
// look picks the colour modulo the palette size and the headgear modulo 3: look 4 takes the fifth
// colour and a hat, look 5 the sixth and an antenna, look 3 the fourth and a bare head.
void AddProduct(RenderQueue& queue, glm::vec3 feet, int look, float bob) {
    const glm::vec4 body = Rgb(kProductColours[static_cast<size_t>(look) % kProductColours.size()]);
    const float height = 0.78f;
    const glm::vec3 centre = feet + glm::vec3(0.0f, height * 0.5f + bob, 0.0f);
    queue.Submit(MeshKind::Capsule, Place(centre, {0.62f * 2.0f, height, 0.62f * 2.0f} ), body);
    // Eyes look at the player.
    for (float side : {-1.0f, 1.0f}) {
        // Positive z faces the camera. The pupil sits 0.05 further forward with a radius of 0.035,
        // reaching 0.085, past the white's radius of 0.07; any less and the white would swallow
        // it.
        const glm::vec3 eye = centre + glm::vec3(side * 0.12f, 0.12f, 0.27f);
        queue.Submit(MeshKind::Sphere, Place(eye, glm::vec3(0.14f)), Rgb(0xFFFFFF));
        queue.Submit(MeshKind::Sphere, Place(eye + glm::vec3(0.0f, -0.01f, 0.05f), glm::vec3(0.07f)), Rgb(0x3A2A28));
    }
    // Looks at higher tiers: a hat or a little antenna.
    if (look % 3 == 1)
        queue.Submit(MeshKind::Cone, Place(centre + glm::vec3(0, height * 0.5f + 0.1f, 0), {0.34f, 0.3f, 0.34f}),
                     Rgb(0xFFF3E0));
    if (look % 3 == 2)
        queue.Submit(MeshKind::Sphere, Place(centre + glm::vec3(0, height * 0.5f + 0.12f, 0), glm::vec3(0.16f)),
                     Rgb(0xFFF176));
    // The faint shadow is placed from the feet, not the centre, so it stays on the belt while the
    // body hops.
    queue.Submit(MeshKind::Cylinder, Place(feet + glm::vec3(0, 0.01f, 0), {0.62f, 0.02f, 0.5f}), Rgb(0x5A3A2A, 0.22f));
}

// The base is the foot of the trunk. At size 1.3 the trunk is 1.04 tall and the main crown,
// centred at 1.56 with radius 0.845, starts at 0.715, so the two overlap and no gap shows.
void AddTree(RenderQueue& queue, glm::vec3 base, float size) {
    queue.Submit(MeshKind::Cylinder, Place(base + glm::vec3(0, 0.4f * size, 0), {0.25f * size, 0.8f * size, 0.25f * size}),
                 Rgb(0x9C6B4E));
    queue.Submit(MeshKind::Sphere, Place(base + glm::vec3(0, 1.2f * size, 0), glm::vec3(1.3f * size)), Rgb(0x8BC47A));
    queue.Submit(MeshKind::Sphere, Place(base + glm::vec3(0.35f * size, 1.55f * size, 0.2f), glm::vec3(0.8f * size)),
                 Rgb(0x9ED08A));
}

void AddCar(RenderQueue& queue, glm::vec3 at) {
    queue.Submit(MeshKind::RoundedBox, Place(at + glm::vec3(0, 0.55f, 0), {2.3f, 0.7f, 1.3f}), Rgb(0xE8604C));
    queue.Submit(MeshKind::RoundedBox, Place(at + glm::vec3(-0.25f, 1.1f, 0), {1.3f, 0.6f, 1.15f}), Rgb(0xFFF4E6));
    // Shorter and lower than the cabin but a little deeper (1.18 against 1.15), so the glass shows
    // through the sides with a frame left around it, and the side faces don't coincide and
    // flicker.
    queue.Submit(MeshKind::RoundedBox, Place(at + glm::vec3(-0.25f, 1.12f, 0.01f), {1.1f, 0.42f, 1.18f}), Rgb(0x7FB7D9));
    for (float x : {-0.75f, 0.75f})
        for (float z : {-0.62f, 0.62f}) {
            // Place can only turn about Y, so the wheel builds its own matrix to lay the axle
            // along Z. A centre at 0.3 with a diameter of 0.6 puts the wheel's lowest point at the
            // car's base height.
            glm::mat4 wheel = glm::translate(glm::mat4(1.0f), at + glm::vec3(x, 0.3f, z));
            wheel = glm::rotate(wheel, glm::half_pi<float>(), glm::vec3(1, 0, 0));
            queue.Submit(MeshKind::Cylinder, glm::scale(wheel, {0.6f, 0.22f, 0.6f}), Rgb(0x4A3B3B));
        }
    // Coins in the back of the car.
    for (int i = 0; i < 3; ++i)
        queue.Submit(MeshKind::Cylinder, Place(at + glm::vec3(0.7f, 0.95f + 0.09f * static_cast<float>(i), 0), {0.45f, 0.08f, 0.45f}),
                     Rgb(0xFFC93C));
}

} // namespace

void DemoScene::Build(RenderQueue& queue, float timeSecs, glm::ivec2 drawableSize) {
    // A drawable of zero height would divide by zero; it counts as square instead.
    const float aspect = drawableSize.y > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(drawableSize.y) : 1.0f;
    const glm::vec3 target(0.0f, 5.1f, 0.0f);
    const glm::vec3 eye(3.6f, 8.5f, 27.0f);
    const glm::mat4 view = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
    // Portrait screens keep the factory's width in view; wider ones its height.
    const float widthFov = glm::radians(12.5f);
    // Half the horizontal view is held at 12.5 degrees. For 540 by 960 the aspect is 0.5625, so
    // the half-height tangent is 0.2217 / 0.5625 = 0.394 and fovY is about 43 degrees; a narrower
    // screen gets a taller view.
    const float fovY = aspect < 0.75f ? 2.0f * std::atan(std::tan(widthFov) / aspect) : glm::radians(38.0f);
    const glm::mat4 projection = glm::perspective(fovY, aspect, 0.5f, 120.0f);
    queue.SetCamera(view, projection);
    // Kept for ToScreen, which must project with the very camera the meshes are drawn with.
    mViewProjection = projection * view;
    SceneLighting& light = queue.Lighting();
    // The ground melts into the background instead of ending at an edge.
    light.fogNear = 35.0f;
    // Short of the far plane at 120, so the ground has faded before it is clipped. The factory,
    // about 27 units from the eye, lies nearer than fogNear.
    light.fogFar = 110.0f;
    light.fogColour = glm::vec3(light.backgroundBottom);

    // Ground, road and greenery.
    queue.Submit(MeshKind::Plane, Place({0, -0.02f, -40.0f}, {400.0f, 1.0f, 200.0f}), Rgb(0xF0CFA0));
    // Ground, road and lane marks are stacked in thin steps: ground at -0.02, road top at 0.01,
    // marks up to 0.03. Surfaces at one height would flicker against each other.
    queue.Submit(MeshKind::Box, Place({0, -0.01f, 3.6f}, {60.0f, 0.04f, 2.6f}), Rgb(0x8E7B78));
    for (int i = -6; i <= 6; ++i)
        queue.Submit(MeshKind::Box, Place({static_cast<float>(i) * 2.4f, 0.02f, 3.6f}, {1.1f, 0.02f, 0.14f}), Rgb(0xFFF1D6));
    AddTree(queue, {-6.2f, 0, -1.5f}, 1.3f);
    AddTree(queue, {6.4f, 0, -2.2f}, 1.6f);
    AddTree(queue, {-8.5f, 0, -5.0f}, 2.0f);
    AddTree(queue, {8.8f, 0, -6.0f}, 2.2f);

    for (int floor = 0; floor < kFloors; ++floor) {
        const float y = static_cast<float>(floor) * kFloorHeight;
        const auto f = static_cast<size_t>(floor);
        // The slab's top is at y + 0.36, and what stands on the floor is measured from there.
        queue.Submit(MeshKind::RoundedBox, Place({0, y + 0.18f, 0}, {kFloorWidth, 0.36f, kFloorDepth}), Rgb(0xFBEEDD));
        queue.Submit(MeshKind::Box, Place({0, y + 1.4f, -kFloorDepth * 0.5f + 0.1f}, {kFloorWidth - 0.2f, 2.1f, 0.2f}),
                     Rgb(kWallColours[f]));
        for (float x : {-2.6f, 0.0f, 2.6f})
            queue.Submit(MeshKind::RoundedBox, Place({x, y + 1.75f, -kFloorDepth * 0.5f + 0.22f}, {1.5f, 0.75f, 0.1f}),
                         Rgb(0xFFF7EC));
        // Pillars at the corners carry the floor above.
        for (float x : {-kFloorWidth * 0.5f + 0.2f, kFloorWidth * 0.5f - 0.2f})
            queue.Submit(MeshKind::RoundedBox, Place({x, y + 1.45f, -kFloorDepth * 0.5f + 0.25f}, {0.32f, 2.2f, 0.32f}),
                         Rgb(0xE9D3B8));

        // Belt with rollers at both ends.
        queue.Submit(MeshKind::RoundedBox, Place({-0.4f, y + 0.48f, 0.35f}, {6.2f, 0.2f, 1.0f}), Rgb(0x5E4E4E));
        // The belt is 6.2 long around x -0.4, which puts its ends, and so the rollers, at -3.5 and
        // 2.7.
        for (float x : {-3.5f, 2.7f})
            queue.Submit(MeshKind::Cylinder, PlaceRoller({x, y + 0.48f, 0.35f}, 0.14f, 1.05f), Rgb(0xB9A99A));

        // The machine products pass through, where the floor earns.
        const glm::vec4 machine = Rgb(kMachineColours[f]);
        // The box reaches over the belt, from x 0.25 to 1.55 and z -0.6 to 0.9, so products at z
        // 0.4 vanish inside it and come out on the other side.
        queue.Submit(MeshKind::RoundedBox, Place({0.9f, y + 1.25f, 0.15f}, {1.3f, 1.5f, 1.5f}), machine);
        queue.Submit(MeshKind::Cylinder, Place({1.25f, y + 2.15f, -0.1f}, {0.3f, 0.35f, 0.3f}), Rgb(0xFFF4E6));
        // Swings between 0 and 1 about every 1.6 seconds; adding the floor to the angle keeps the
        // lamps out of step.
        const float pulse = 0.5f + 0.5f * std::sin(timeSecs * 4.0f + static_cast<float>(floor));
        queue.Submit(MeshKind::Sphere, Place({0.6f, y + 1.6f, 0.92f}, glm::vec3(0.22f)),
                     glm::mix(Rgb(0xFFF59D), Rgb(0xFFFFFF), pulse));

        // Stair up to the next floor on the right.
        for (int step = 0; step < 6; ++step) {
            // Each step rises 0.36 but is only 0.18 thick, leaving open gaps. The last one stands
            // at y + 2.3, below the next slab.
            const float s = static_cast<float>(step);
            queue.Submit(MeshKind::Box, Place({3.35f + s * 0.12f, y + 0.5f + s * 0.36f, 0.6f - s * 0.05f}, {0.8f, 0.18f, 0.8f}),
                         Rgb(step % 2 ? 0xD9B08C : 0xE8C39E));
        }

        // Coins piled where the floor parks its earnings.
        const int pile = 3 + (floor * 2) % 5;
        for (int c = 0; c < pile; ++c)
            queue.Submit(MeshKind::Cylinder,
                         Place({-3.5f + 0.05f * static_cast<float>(c % 2), y + 0.42f + 0.1f * static_cast<float>(c), 1.2f},
                               {0.5f, 0.09f, 0.5f}),
                         Rgb(c % 2 ? 0xFFC93C : 0xFFB627));

        // Products walk the belt left to right, each at its own phase.
        for (int p = 0; p < kProductsPerFloor; ++p) {
            // Runs from 0 up to 1 and wraps, one trip taking about 4.5 seconds. Dividing p by the
            // product count spaces them evenly. Time must not be negative: fmod keeps the sign,
            // and x would start left of the belt.
            const float phase = std::fmod(timeSecs * 0.22f + static_cast<float>(p) / kProductsPerFloor +
                                              static_cast<float>(floor) * 0.13f,
                                          1.0f);
            // Covers -3.3 to 2.5, inside the belt's ends. At 1 second, product 0 on floor 1 has
            // phase 0.22 + 0.13 = 0.35 and stands at -1.27.
            const float x = -3.3f + phase * 5.8f;
            // The absolute value turns the wave into hops, so feet never sink below the belt's top
            // at y + 0.58.
            const float bob = 0.05f * std::abs(std::sin(timeSecs * 9.0f + static_cast<float>(p) * 1.7f));
            AddProduct(queue, {x, y + 0.58f, 0.4f}, floor + p, bob);
        }
    }
    // Roof with a chimney.
    const float roof = kFloors * kFloorHeight;
    queue.Submit(MeshKind::RoundedBox, Place({0, roof + 0.25f, 0}, {kFloorWidth + 0.4f, 0.5f, kFloorDepth + 0.3f}),
                 Rgb(0xD9735B));
    queue.Submit(MeshKind::RoundedBox, Place({-2.4f, roof + 1.1f, -0.6f}, {0.8f, 1.4f, 0.8f}), Rgb(0xC9624D));
    // The puff drifts 0.2 up and down above the chimney, its lower edge dipping at most to roof +
    // 1.65, just inside the chimney's top at roof + 1.8.
    queue.Submit(MeshKind::Sphere, Place({-2.3f, roof + 2.2f + 0.2f * std::sin(timeSecs), -0.6f}, glm::vec3(0.7f)),
                 Rgb(0xFFFFFF, 0.7f));

    // The car drives from -4.5 to 5.5 in about 8.3 seconds, then jumps back to the start.
    const float carX = -4.5f + std::fmod(timeSecs * 1.2f, 10.0f);
    AddCar(queue, {carX, 0.0f, 3.7f});
}

glm::vec2 DemoScene::ToScreen(const glm::vec3& world, glm::ivec2 drawableSize) const {
    const glm::vec4 clip = mViewProjection * glm::vec4(world, 1.0f);
    // A point level with or behind the eye has no valid projection; dividing would mirror it into
    // view, so it is sent far off the screen.
    if (clip.w <= 0.0f) return {-1e4f, -1e4f};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space has y up and the screen has y down, hence the subtraction. On 540 by 960, (0.5,
    // 0.5) lands at (405, 240).
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(drawableSize.x),
            (0.5f - ndc.y * 0.5f) * static_cast<float>(drawableSize.y)};
}

void DemoScene::Paint(Painter2D& painter, float timeSecs, glm::ivec2 drawableSize) const {
    const glm::vec2 size(drawableSize);
    // A 1080 pixel wide screen gives 2, doubling margins and text alike. Height only moves the
    // bottom row, which hangs from the lower edge.
    const float unit = size.x / 540.0f; // layout is authored for 540 pixels wide

    // Floor badges anchored in the world next to each floor.
    for (int floor = 0; floor < kFloors; ++floor) {
        const float y = static_cast<float>(floor) * kFloorHeight;
        const glm::vec2 at = ToScreen({-kFloorWidth * 0.5f + 0.9f, y + 2.05f, 0.9f}, drawableSize);
        const glm::vec2 half(44.0f * unit, 17.0f * unit);
        // Shapes are painted back to front: the offset shadow has to come before the badge that
        // covers it. A radius of half the height makes both full pills.
        painter.FillRoundedRect(at - half + glm::vec2(0, 3 * unit), at + half + glm::vec2(0, 3 * unit), {0.35f, 0.2f, 0.1f, 0.25f},
                                half.y);
        painter.FillRoundedRect(at - half, at + half, {1.0f, 0.98f, 0.94f, 0.95f}, half.y);
        TextStyle badge{20.0f * unit, {0.45f, 0.27f, 0.18f, 1.0f}, TextAlign::Center, TextVAlign::Middle, false};
        painter.Text(fmt::format("Lv {}", 5 + floor * 4), at, badge);

        // A rising earn text over the machine.
        const float rise = std::fmod(timeSecs * 0.8f + static_cast<float>(floor) * 0.3f, 1.0f);
        // The text climbs half a world unit in 1.25 seconds while its alpha falls from 1 to 0.3,
        // then starts over. The 0.3 per floor staggers them.
        const glm::vec2 earn = ToScreen({2.0f, y + 1.9f + rise * 0.5f, 0.9f}, drawableSize);
        TextStyle plus{26.0f * unit, {1.0f, 0.74f, 0.16f, 1.0f - rise * 0.7f}, TextAlign::Center, TextVAlign::Bottom, true};
        painter.Text(fmt::format("+{}", 120 + floor * 85), earn, plus);
    }

    // Top bar: balance and diamonds.
    const float margin = 14.0f * unit;
    const glm::vec2 barMin(margin, margin);
    const glm::vec2 barMax(size.x - margin, margin + 64.0f * unit);
    painter.FillRoundedRect(barMin + glm::vec2(0, 4 * unit), barMax + glm::vec2(0, 4 * unit), {0.45f, 0.22f, 0.12f, 0.22f},
                            26.0f * unit);
    painter.FillRoundedRect(barMin, barMax, {1.0f, 0.98f, 0.95f, 0.96f}, 26.0f * unit);
    const glm::vec2 coin(barMin.x + 36.0f * unit, (barMin.y + barMax.y) * 0.5f);
    painter.FillCircle(coin, 20.0f * unit, {0.93f, 0.62f, 0.12f, 1.0f});
    // A smaller, lighter disc over the darker one leaves a rim 5 units wide.
    painter.FillCircle(coin, 15.0f * unit, {1.0f, 0.80f, 0.24f, 1.0f});
    painter.Text("$", coin, {20.0f * unit, {0.85f, 0.5f, 0.08f, 1.0f}, TextAlign::Center, TextVAlign::Middle, false});
    painter.Text("12.5K", {coin.x + 30.0f * unit, coin.y},
                 {34.0f * unit, {0.36f, 0.22f, 0.16f, 1.0f}, TextAlign::Left, TextVAlign::Middle, false});
    const glm::vec2 gem(barMax.x - 150.0f * unit, coin.y);
    painter.FillRoundedRect(gem - glm::vec2(16 * unit), gem + glm::vec2(16 * unit), {0.36f, 0.72f, 0.95f, 1.0f}, 7.0f * unit);
    painter.FillRoundedRect(gem - glm::vec2(9 * unit, 11 * unit), gem + glm::vec2(2 * unit, -2 * unit), {0.8f, 0.93f, 1.0f, 1.0f},
                            4.0f * unit);
    painter.Text("150", {gem.x + 26.0f * unit, coin.y},
                 {30.0f * unit, {0.36f, 0.22f, 0.16f, 1.0f}, TextAlign::Left, TextVAlign::Middle, false});
    const glm::vec2 gear(barMax.x - 34.0f * unit, coin.y);
    painter.FillCircle(gear, 22.0f * unit, {0.98f, 0.62f, 0.45f, 1.0f});
    // Painted in the bar's own colour, so the disc looks like a hole through the gear.
    painter.FillCircle(gear, 8.0f * unit, {1.0f, 0.98f, 0.95f, 1.0f});

    // A welcome-back tip, also showing that Chinese text renders.
    const glm::vec2 tipMin(size.x * 0.5f - 130.0f * unit, barMax.y + 14.0f * unit);
    const glm::vec2 tipMax(size.x * 0.5f + 130.0f * unit, barMax.y + 56.0f * unit);
    painter.FillRoundedRect(tipMin, tipMax, {0.36f, 0.22f, 0.16f, 0.78f}, 21.0f * unit);
    painter.Text("欢迎回来  Welcome back!", (tipMin + tipMax) * 0.5f,
                 {21.0f * unit, {1.0f, 0.96f, 0.9f, 1.0f}, TextAlign::Center, TextVAlign::Middle, false});

    // Bottom: boost and collect buttons.
    const float bottom = size.y - 24.0f * unit;
    const glm::vec2 collectMin(size.x * 0.5f - 120.0f * unit, bottom - 78.0f * unit);
    const glm::vec2 collectMax(size.x * 0.5f + 120.0f * unit, bottom);
    // Opaque dark green, 6 units lower than the face, so it reads as the button's thick edge and
    // not as a soft shadow.
    painter.FillRoundedRect(collectMin + glm::vec2(0, 6 * unit), collectMax + glm::vec2(0, 6 * unit), {0.2f, 0.45f, 0.15f, 1.0f},
                            30.0f * unit);
    painter.FillRoundedRect(collectMin, collectMax, {0.45f, 0.80f, 0.32f, 1.0f}, 30.0f * unit);
    painter.FillRoundedRect(collectMin + glm::vec2(10 * unit, 6 * unit), {collectMax.x - 10 * unit, collectMin.y + 30 * unit},
                            {1.0f, 1.0f, 1.0f, 0.18f}, 18.0f * unit);
    painter.Text("Collect", {(collectMin.x + collectMax.x) * 0.5f, collectMin.y + 26.0f * unit},
                 {34.0f * unit, {1, 1, 1, 1}, TextAlign::Center, TextVAlign::Middle, true});
    painter.Text("+3.2K", {(collectMin.x + collectMax.x) * 0.5f, collectMin.y + 56.0f * unit},
                 {22.0f * unit, {1.0f, 0.97f, 0.75f, 1.0f}, TextAlign::Center, TextVAlign::Middle, true});

    for (int side = 0; side < 2; ++side) {
        const float cx = side == 0 ? 62.0f * unit : size.x - 62.0f * unit;
        // 39 is half of the collect button's 78, which centres the round buttons on it. At 540
        // wide the left one ends at 102 and the collect button starts at 150.
        const glm::vec2 c(cx, bottom - 39.0f * unit);
        painter.FillCircle(c + glm::vec2(0, 5 * unit), 40.0f * unit, {0.55f, 0.25f, 0.15f, 0.35f});
        painter.FillCircle(c, 40.0f * unit, side == 0 ? glm::vec4(1.0f, 0.62f, 0.3f, 1.0f) : glm::vec4(0.62f, 0.52f, 0.95f, 1.0f));
        painter.Text(side == 0 ? "x2" : "Boost", c - glm::vec2(0, 6 * unit),
                     {(side == 0 ? 30.0f : 20.0f) * unit, {1, 1, 1, 1}, TextAlign::Center, TextVAlign::Middle, true});
        painter.Text("04:59", c + glm::vec2(0, 20 * unit),
                     {16.0f * unit, {1.0f, 0.96f, 0.88f, 1.0f}, TextAlign::Center, TextVAlign::Middle, false});
    }
}

} // namespace Engine

#pragma once

#include <map>

#include "engine/render/camera.h"

namespace tamrel {

struct ShakeSettings {
    int numberOfShakes = 2;  ///< Full swings.
    Vector3 shakeAmount;
    Vector3 rotationAmount;
    float distance = 0.1f;
    float speed = 50;    ///< Radians a second of real time.
    float decay = 0.2f;  ///< The share of strength that each swing loses.
    bool multiplyByTimeScale = true;
};

/// Shakes cameras through their view matrices, so whatever moves their transforms is not disturbed. Shakes that overlap
/// are averaged.
class CameraShake : public Component {
public:
    /// The newest one.
    static inline Ref<CameraShake> instance;

    CameraShake() { instance = this; }

    std::vector<Ref<Camera>> _lstCameras;
    ShakeSettings settings;
    Event<> cameraShakeStarted, allCameraShakesCompleted;

    /// `callback` runs once for each camera, when its shake has run its course.
    void DoShake(const ShakeSettings& shake, const Action& callback = {});

    /// Neither way of cancelling raises an event or runs a callback.
    void DoCancelShake();
    void DoCancelShake(float time);

    bool IsShaking() const { return _bShaking; }
    bool IsCancelling() const { return _bCancelling; }

private:
    /// An offset in view space.
    struct ShakeState {
        Vector3 position;
        Quaternion rotation;
    };

    struct Shaken {
        Ref<Camera> camera;
        std::map<int, ShakeState> running;  ///< By the number of the shake.
        ShakeState shown;

        ShakeState Average() const;
        void Show(const ShakeState& offset);
    };

    void OnDisable() override;
    Routine DoShake_Internal(Ref<Camera> cam, Vector3 seed, ShakeSettings shake, Action callback);
    Routine DoResetState(float time);
    void EndShake(Handle camera, int number);
    void ResetAll();

    std::map<uint64_t, Shaken> states;  ///< By the camera's handle.
    int lastNumber = 0;
    bool _bShaking = false, _bCancelling = false;
};

}  // namespace tamrel

---@meta
-- Written by scripts/write-reference from the type registry.

---@class AnimationClip : Asset
---@field length number
AnimationClip = {}

---@class AnimationEvent
---@field time number
---@field message string
---@field text string

---@class Animator : Component
---@field speed number
---@field warnings boolean
---@field stateName string
---@field normalizedTime number
---@field Play fun(self: Animator, state: string, normalizedTime?: number)
---@field CrossFade fun(self: Animator, state: string, fraction: number, normalizedTime?: number)
---@field GetFloat fun(self: Animator, name: string): number
---@field GetInteger fun(self: Animator, name: string): integer
---@field SetFloat fun(self: Animator, name: string, value: number)
---@field SetInteger fun(self: Animator, name: string, value: integer)
Animator = {}

---@class AnimatorState
---@field name string
---@field clip AnimationClip
---@field loop boolean
---@field speed number
---@field events List<AnimationEvent>

---@class AnimatorTransition
---@field from string
---@field to string
---@field parameter string
---@field test ParameterTest
---@field value number
---@field seconds number

---@class Asset : Object
---@field name string
Asset = {}

---@class AtlasEntry
---@field rect Rect
---@field pivot Vector2
---@field border Vector4
---@field pixelsPerUnit number
---@field name string

---@class AtlasFile
---@field texture Texture
---@field sprites List<AtlasEntry>

---@class AudioClip : Asset
---@field length number
AudioClip = {}

---@class AudioListener : Component
AudioListener = {}

---@class AudioSource : Component
---@field clip AudioClip
---@field playOnWake boolean
---@field volume number
---@field spatialBlend number
---@field minDistance number
---@field maxDistance number
---@field isPlaying boolean
---@field Play fun(self: AudioSource, delay?: number)
---@field Stop fun(self: AudioSource)
AudioSource = {}

---@class BuiltIn
---@field Load fun(path: string, type?: Class): Object
BuiltIn = {}

---@class Bundle : Asset
---@field assetNames List<string>
---@field Load fun(file: string, offset?: integer): Bundle
---@field LoadAsync fun(file: string, offset?: integer): LoadRequest
---@field LoadAsset fun(self: Bundle, name: string, type?: Class): Object
---@field LoadAssetAsync fun(self: Bundle, name: string, type?: Class): LoadRequest
---@field Unload fun(self: Bundle, withLoadedObjects: boolean)
Bundle = {}

---@class Camera : Component
---@field main Camera
---@field isMain boolean
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClip number
---@field farClip number
---@field depth number
---@field cullingMask integer
---@field clear CameraClear
---@field backgroundColor Color
---@field target RenderTarget
---@field pixelSize Vector2
---@field Render fun(self: Camera)
---@field WorldToViewportPoint fun(self: Camera, point: Vector3): Vector3
---@field WorldToScreenPoint fun(self: Camera, point: Vector3): Vector3
---@field ScreenToWorldPoint fun(self: Camera, point: Vector3): Vector3
Camera = {}

---@enum CameraClear
CameraClear = {
    ["Color"] = 0,
    ["Depth"] = 1,
    ["Nothing"] = 2,
}

---@class Component : Object
---@field enabled boolean
---@field name string
---@field sceneObject SceneObject
---@field transform Transform
---@field GetComponent fun(self: Component, type: Class): Component
---@field GetComponentInParent fun(self: Component, type: Class): Component
---@field GetComponentsInChildren fun(self: Component, type: Class, includeInactive?: boolean): List<Component>
---@field GetComponentInChildren fun(self: Component, type: Class, includeInactive?: boolean): Component
Component = {}

---@class DataAsset : Asset
---@field bytes string
DataAsset = {}

---@enum Ease
Ease = {
    ["Unset"] = 0,
    ["Linear"] = 1,
    ["InQuad"] = 2,
    ["OutQuad"] = 3,
    ["InOutQuad"] = 4,
    ["InCubic"] = 5,
    ["OutCubic"] = 6,
    ["InOutCubic"] = 7,
    ["InSine"] = 8,
    ["OutSine"] = 9,
    ["InOutSine"] = 10,
    ["InExpo"] = 11,
    ["OutExpo"] = 12,
    ["InOutExpo"] = 13,
    ["InBack"] = 14,
    ["OutBack"] = 15,
    ["InOutBack"] = 16,
    ["InElastic"] = 17,
    ["OutElastic"] = 18,
    ["InOutElastic"] = 19,
    ["InBounce"] = 20,
    ["OutBounce"] = 21,
    ["InOutBounce"] = 22,
}

---@class Engine
---@field Quit fun(code?: integer)
Engine = {}

---@enum Filter
Filter = {
    ["Point"] = 0,
    ["Bilinear"] = 1,
    ["Trilinear"] = 2,
}

---@class Font : Asset
---@field default Font
Font = {}

---@enum FontStyle
FontStyle = {
    ["Normal"] = 0,
    ["Bold"] = 1,
    ["Italic"] = 2,
    ["BoldAndItalic"] = 3,
}

---@class FrameEvents
---@field fixedTick Event<fun(a: number)>
---@field tick Event<fun(a: number)>
---@field lateTick Event<fun(a: number)>
FrameEvents = {}

---@class Light : Component
---@field type LightType
---@field color Color
---@field intensity number
---@field range number
---@field spotAngle number
---@field cullingMask integer
Light = {}

---@class LightProbeGroup : Component

---@enum LightType
LightType = {
    ["Spot"] = 0,
    ["Directional"] = 1,
    ["Point"] = 2,
    ["Area"] = 3,
}

---@class LineRenderer : Renderer
---@field points List<Vector3>
---@field useWorldSpace boolean
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
LineRenderer = {}

---@class LoadRequest
---@field isDone boolean
---@field result Object
---@field OnDone fun(self: LoadRequest, handler?: fun(a: LoadRequest))
LoadRequest = {}

---@enum LoopKind
LoopKind = {
    ["Restart"] = 0,
    ["Yoyo"] = 1,
    ["Incremental"] = 2,
}

---@class Material : Asset
---@field shader Shader
---@field queue integer
---@field New fun(shader?: Shader): Material
---@field Clone fun(self: Material): Material
---@field HasProperty fun(self: Material, name: string): boolean
---@field GetFloat fun(self: Material, name: string): number
---@field GetColor fun(self: Material, name: string): Color
---@field SetFloat fun(self: Material, name: string, value: number)
---@field SetVector fun(self: Material, name: string, value: Vector4)
---@field SetColor fun(self: Material, name: string, value: Color)
---@field SetTexture fun(self: Material, name: string, value?: Texture)
---@field SetKeyword fun(self: Material, name: string, on: boolean)
Material = {}

---@class Mesh : Asset
---@field vertexCount integer
---@field size Vector3
Mesh = {}

---@class MeshFile
---@field positions List<Vector3>
---@field normals List<Vector3>
---@field uvs List<Vector2>
---@field indices List<integer>

---@class MeshFilter : Component
---@field sharedMesh Mesh
MeshFilter = {}

---@class MeshRenderer : Renderer
MeshRenderer = {}

---@class Object
---@field id integer
Object = {}

---@enum ParameterTest
ParameterTest = {
    ["Equal"] = 0,
    ["NotEqual"] = 1,
    ["Greater"] = 2,
    ["Less"] = 3,
}

---@class ParticleRenderer : Renderer
ParticleRenderer = {}

---@class ParticleSystem : Component
---@field loop boolean
---@field duration number
---@field rate number
---@field burst integer
---@field startColor Color
---@field endColor Color
---@field isEmitting boolean
---@field renderer ParticleRenderer
---@field Play fun(self: ParticleSystem)
---@field Stop fun(self: ParticleSystem)
ParticleSystem = {}

---@class Random
---@field Seed fun(seed: integer)
---@field Integer fun(min: integer, maxExclusive: integer): integer
---@field Between fun(min: number, max: number): number
---@field InsideUnitSphere fun(): Vector3
Random = {}

---@class ReflectionProbe : Component

---@class RenderTarget : Texture
---@field New fun(width: integer, height: integer, depthBits?: integer): RenderTarget
---@field ReadBack fun(self: RenderTarget): Texture
RenderTarget = {}

---@class Renderer : Component
---@field materials List<Material>
---@field sortingLayer string
---@field sortingOrder integer
---@field sharedMaterial Material
---@field ownMaterial Material
Renderer = {}

---@enum SceneMode
SceneMode = {
    ["Replace"] = 0,
    ["Add"] = 1,
}

---@class SceneObject : Object
---@field name string
---@field path string
---@field layer integer
---@field transform Transform
---@field activeSelf boolean
---@field activeInHierarchy boolean
---@field New fun(name?: string, parent?: Transform): SceneObject
---@field Find fun(path: string): SceneObject
---@field Clone fun(object: SceneObject, parent?: Transform): SceneObject
---@field Destroy fun(object?: Object)
---@field DestroyLater fun(object?: Object, seconds?: number)
---@field SetActive fun(self: SceneObject, on: boolean)
---@field AddComponent fun(self: SceneObject, type: Class): Component
---@field Send fun(self: SceneObject, message: string, text?: string): boolean
---@field KeepAcrossScenes fun(self: SceneObject)
---@field GetComponent fun(self: SceneObject, type: Class): Component
---@field GetComponentInParent fun(self: SceneObject, type: Class): Component
---@field GetComponentsInChildren fun(self: SceneObject, type: Class, includeInactive?: boolean): List<Component>
---@field GetComponentInChildren fun(self: SceneObject, type: Class, includeInactive?: boolean): Component
SceneObject = {}

---@class Scenes
---@field active string
---@field IsLoaded fun(name: string): boolean
---@field Create fun(name: string)
---@field Load fun(name: string, mode?: SceneMode)
---@field Load fun(buildNumber: integer, mode?: SceneMode)
---@field Unload fun(name: string)
---@field LoadLater fun(name: string, mode: SceneMode, done?: fun())
---@field UnloadLater fun(name: string, done?: fun())
Scenes = {}

---@class ScriptLoop : Component
---@field ResumeAfter fun(self: ScriptLoop, kind: WaitKind, seconds: number, resume?: fun())
---@field LogError fun(text: string)

---@class Sequence : Tween
---@field New fun(target?: Object): Sequence
---@field Then fun(self: Sequence, tween: Tween): Sequence
---@field Alongside fun(self: Sequence, tween: Tween): Sequence
---@field ThenWait fun(self: Sequence, seconds: number): Sequence
---@field ThenCall fun(self: Sequence, action?: fun()): Sequence
Sequence = {}

---@class Shader : Asset
---@field maxDetail integer
---@field Find fun(name: string): Shader
---@field SetGlobalFloat fun(name: string, value: number)
---@field SetGlobalVector fun(name: string, value: Vector4)
---@field SetGlobalColor fun(name: string, value: Color)
---@field SetGlobalTexture fun(name: string, value?: Texture)
---@field SetGlobalKeyword fun(name: string, on: boolean)
Shader = {}

---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh
---@field bones List<Transform>
SkinnedMeshRenderer = {}

---@class Sprite : Asset
---@field texture Texture
---@field rect Rect
---@field pivot Vector2
---@field border Vector4
---@field New fun(texture: Texture, rect?: Rect): Sprite
Sprite = {}

---@class SpriteAtlas : Asset
---@field GetSprite fun(self: SpriteAtlas, name: string): Sprite
SpriteAtlas = {}

---@class SpriteFile
---@field rect Rect
---@field pivot Vector2
---@field border Vector4
---@field pixelsPerUnit number
---@field texture Texture
---@field atlas string

---@class SpriteRenderer : Renderer
---@field sprite Sprite
---@field color Color
---@field flipX boolean
---@field flipY boolean
---@field drawnSize Vector2
---@field size Vector2
---@field ColorTo fun(self: SpriteRenderer, color: Color, seconds: number): Tween
---@field FadeTo fun(self: SpriteRenderer, alpha: number, seconds: number): Tween
SpriteRenderer = {}

---@enum TextAlignment
TextAlignment = {
    ["Left"] = 0,
    ["Center"] = 1,
    ["Right"] = 2,
}

---@class TextMesh : MeshRenderer
---@field text string
---@field font Font
---@field color Color
---@field characterSize number
---@field fontSize number
---@field fontStyle FontStyle
---@field alignment TextAlignment
---@field verticalAlignment VerticalAlignment
---@field lineSpacing number
---@field richText boolean
---@field ColorTo fun(self: TextMesh, color: Color, seconds: number): Tween
---@field FadeTo fun(self: TextMesh, alpha: number, seconds: number): Tween
TextMesh = {}

---@class Texture : Asset
---@field width integer
---@field height integer
---@field filter Filter
---@field wrap Wrap
---@field mipmaps boolean
---@field New fun(width: integer, height: integer): Texture
---@field Decode fun(pngOrJpeg: string): Texture
---@field GetPixel fun(self: Texture, x: integer, y: integer): Color
---@field SetPixel fun(self: Texture, x: integer, y: integer, color: Color)
---@field EncodePng fun(self: Texture): string
---@field EncodeJpeg fun(self: Texture, quality: integer): string
Texture = {}

---@class Time
---@field time number
---@field unscaledTime number
---@field delta number
---@field unscaledDelta number
---@field frame integer
---@field realTime number
---@field scale number
Time = {}

---@class Transform : Component
---@field localPosition Vector3
---@field localEulerAngles Vector3
---@field localScale Vector3
---@field localRotation Quaternion
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field worldScale Vector3
---@field right Vector3
---@field up Vector3
---@field forward Vector3
---@field parent Transform
---@field childCount integer
---@field siblingIndex integer
---@field SetParent fun(self: Transform, parent?: Transform, keepWorldPlace?: boolean)
---@field IsChildOf fun(self: Transform, ancestor: Transform): boolean
---@field GetChild fun(self: Transform, index: integer): Transform
---@field Find fun(self: Transform, path: string): Transform
---@field LookAt fun(self: Transform, point: Vector3)
---@field TransformPoint fun(self: Transform, localPoint: Vector3): Vector3
---@field InverseTransformPoint fun(self: Transform, worldPoint: Vector3): Vector3
---@field MoveTo fun(self: Transform, position: Vector3, seconds: number): Tween
---@field LocalMoveTo fun(self: Transform, position: Vector3, seconds: number): Tween
---@field ScaleTo fun(self: Transform, scale: Vector3, seconds: number): Tween
---@field MoveAlong fun(self: Transform, points: List<Vector3>, seconds: number): Tween
Transform = {}

---@class Tween
---@field alive boolean
---@field playing boolean
---@field Value fun(from: number, to: number, seconds: number, set?: fun(a: number), target?: Object): Tween
---@field KillTweensOf fun(target: Object)
---@field KillAll fun()
---@field WithEase fun(self: Tween, ease: Ease): Tween
---@field WithDelay fun(self: Tween, seconds: number): Tween
---@field WithLoops fun(self: Tween, count: integer, kind?: LoopKind): Tween
---@field WithUpdate fun(self: Tween, kind: UpdateKind): Tween
---@field InUnscaledTime fun(self: Tween): Tween
---@field KeepWhenDone fun(self: Tween): Tween
---@field AfterEachStep fun(self: Tween, action?: fun()): Tween
---@field WhenDone fun(self: Tween, action?: fun()): Tween
---@field Play fun(self: Tween): Tween
---@field Pause fun(self: Tween): Tween
---@field PlayForward fun(self: Tween): Tween
---@field PlayBackward fun(self: Tween): Tween
---@field Rewind fun(self: Tween): Tween
---@field Finish fun(self: Tween)
---@field Kill fun(self: Tween)
Tween = {}

---@enum UpdateKind
UpdateKind = {
    ["Normal"] = 0,
    ["Late"] = 1,
    ["Fixed"] = 2,
}

---@enum VerticalAlignment
VerticalAlignment = {
    ["Top"] = 0,
    ["Middle"] = 1,
    ["Bottom"] = 2,
}

---@class VideoClip : Asset
VideoClip = {}

---@enum VideoFit
VideoFit = {
    ["Height"] = 0,
    ["Width"] = 1,
}

---@class VideoPlayer : Component
---@field clip VideoClip
---@field fit VideoFit
---@field playOnWake boolean
---@field isPlaying boolean
---@field ended Event<fun()>
---@field Play fun(self: VideoPlayer)
---@field Stop fun(self: VideoPlayer)
VideoPlayer = {}

---@enum WaitKind
WaitKind = {
    ["GameTime"] = 0,
    ["UnscaledTime"] = 1,
    ["FixedStep"] = 2,
    ["EndOfFrame"] = 3,
}

---@enum Wrap
Wrap = {
    ["Clamp"] = 0,
    ["Repeat"] = 1,
    ["Mirror"] = 2,
}

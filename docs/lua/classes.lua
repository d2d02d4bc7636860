---@meta
-- Written by scripts/write-reference from the type registry.

---@class APPStartup : Component

---@class AdditionalShadow
---@field blur number
---@field style ShadowStyle
---@field effectColor Color
---@field effectDistance Vector2
---@field useGraphicAlpha boolean

---@class AnimEvent : Component
---@field Dispose fun(self: AnimEvent)
AnimEvent = {}

---@class AnimSprite : Component
---@field sprites List<Sprite>
---@field img Image
---@field count integer
---@field SetIndex fun(self: AnimSprite, index: integer)
AnimSprite = {}

---@class AnimatableProperty
---@field name string
---@field kind ShaderPropertyKind

---@class Animation2dControl : Component
---@field mainSprite SpriteAnimController
---@field animTime number
---@field curAnimName string
---@field isLoopAnim boolean
---@field curAnimTime number
---@field curAnimIndex integer
---@field lastAnimIndex integer
---@field scaleAnimation number
---@field Speed boolean
---@field CreateSpriteAnim fun(self: Animation2dControl, type: integer, effect: boolean, go?: SceneObject): SpriteAnimController
---@field ChangeAnimation fun(self: Animation2dControl, name: string, norTime: number, isloopAnim: boolean)
---@field SetAnimByName fun(self: Animation2dControl, name: string, index: integer)
---@field ChangeAnimationSpeedAll fun(self: Animation2dControl, speed: number)
---@field ChangeAnimationSpeed fun(self: Animation2dControl, type: integer, speed: number)
Animation2dControl = {}

---@class AnimationClip : Asset
---@field length number
AnimationClip = {}

---@class AnimationEvent
---@field time number
---@field message string
---@field text string

---@class AnimationForwarder : Component
---@field self table
---@field SetTable fun(self: AnimationForwarder, table?: table)
---@field ShowMsg fun(self: AnimationForwarder, event: string)
AnimationForwarder = {}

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

---@class AppConfig
---@field AppstoreID string
---@field isDecrypt string
---@field logenable boolean
---@field appType AppType
---@field GetConfigByKey fun(key: string): string
---@field IsRelease fun(): boolean
AppConfig = {}

---@enum AppType
AppType = {
    ["Develop"] = 0,
    ["Internal"] = 1,
    ["HollantQuality"] = 2,
    ["HollantPrev"] = 3,
    ["HollantRelease"] = 4,
}

---@class Asset : Object
---@field name string
Asset = {}

---@class AssetBundleMgr : Component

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

---@class AudioPlayItem : Component
---@field Set2DProperty fun(self: AudioPlayItem, path: string, volume: number, mode: integer, frequency: integer, radius: number)
---@field Set3DProperty fun(self: AudioPlayItem, path: string, position: Vector3, volume: number, mode: integer, frequency: integer, radius: number)
---@field SetDistance fun(self: AudioPlayItem, distance: number)
---@field SetVolume fun(self: AudioPlayItem, value: number)
---@field PutPool fun(self: AudioPlayItem)
AudioPlayItem = {}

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

---@class AudioSystem : Component
---@field Instance AudioSystem
---@field bgOne AudioPlayItem
---@field SetBgVolume number
---@field SetEffectVolume number
---@field Reset fun()
---@field GetBGAudio fun(self: AudioSystem): AudioPlayItem
---@field GetEffectAudio fun(self: AudioSystem): AudioPlayItem
---@field PutPool fun(self: AudioSystem, item?: AudioPlayItem)
AudioSystem = {}

---@enum Axis
Axis = {
    ["Horizontal"] = 0,
    ["Vertical"] = 1,
}

---@class BigWorld
---@field Instance BigWorld
---@field EnterType integer
---@field ResetValue boolean
---@field showShadow boolean
---@field showBloom boolean
---@field machineLevel integer
---@field widht integer
---@field height integer
---@field mainPlayer PointData
---@field sceneInfo SceneInfo
---@field GlobalShadow fun(enable: boolean)
---@field GlobalBloom fun(enable: boolean)
---@field GlobalMachineLevel fun(level: integer)
---@field SetSceneFogActive fun()
---@field SetHeightFogActive fun()
---@field SetWH fun(w: integer, h: integer)
---@field RestartGame fun(self: BigWorld)
---@field RestartSelectRole fun(self: BigWorld)
---@field Reset fun(self: BigWorld)
---@field GetSceneInfo fun(self: BigWorld, mapId: integer)
---@field GetMapGrid fun(self: BigWorld, mapId: integer, isMainCity: boolean, width: integer, height: integer)
---@field ClearSceneInfo fun(self: BigWorld)
---@field StartLoadScene fun(self: BigWorld, record?: SceneInfo)
---@field StopLoadScene fun(self: BigWorld, record?: SceneInfo)
---@field LoadUICubeMap fun(self: BigWorld, path: string, intensity: number)
---@field LoadCubeMap fun(self: BigWorld)
---@field OnDestroyEvent fun(self: BigWorld)
BigWorld = {}

---@class BillBoard : Component
---@field outLine Material
---@field isAdapt boolean
---@field AddText fun(self: BillBoard, name: string, parent?: Transform, localPos: Vector3, localScale: Vector3): MyTextMesh
---@field AddSprite fun(self: BillBoard, name: string, parent?: Transform, localPos: Vector3, localScale: Vector3): SpriteRenderer
---@field GetTextMat fun(self: BillBoard): Material
BillBoard = {}

---@class BillBoardBridgingClass : BridgingClass
BillBoardBridgingClass = {}

---@class BindingEvent : Component
---@field window BridgingClass
---@field luaFuncName string
---@field _params string
---@field luaPlayAudioFuncName string
---@field _audioid string
BindingEvent = {}

---@class BridgingClass : Component
---@field GetLuaTable fun(self: BridgingClass): table
---@field GetSceneObjectHashCode fun(self: BridgingClass): integer
---@field SetPosAndParent fun(self: BridgingClass, pos: Vector3, type: integer, tf?: Transform, worldPositionStays: boolean, ResetNull: boolean)
---@field CreateLuaTable fun(self: BridgingClass, fileNamePath: string): table
---@field NewTable fun(self: BridgingClass, isNamePath: boolean): table
---@field SetLuaTable fun(self: BridgingClass, table?: table)
---@field ClearTable fun(self: BridgingClass)
---@field SetTopPos fun(self: BridgingClass)
---@field PutSceneObject fun(self: BridgingClass, resetPos: boolean)
---@field SetEffectMode fun(self: BridgingClass, type: integer)
---@field ChangeSpriteController fun(self: BridgingClass)
---@field ChangeModelShader fun(self: BridgingClass, name: string, templateName: string)
---@field EnableShadow fun(self: BridgingClass, enable: boolean, type: integer)
---@field SetMaterialColor fun(self: BridgingClass, name: string, color: Color, type: integer)
---@field SetMaterialFloat fun(self: BridgingClass, name: string, f: number, type: integer)
---@field SetEnableKeyword fun(self: BridgingClass, name: string, enable: boolean, type: integer)
---@field ResetPropertyColorDefault fun(self: BridgingClass, name: string, type: integer)
---@field ResetPropertyFloatDefault fun(self: BridgingClass, name: string, type: integer)
---@field SortingOrderChange fun(self: BridgingClass, sortingOrder: integer)
---@field LayerChange fun(self: BridgingClass, layer: integer)
---@field ChangeAnimation fun(self: BridgingClass, name: string)
---@field ChangeAnimation fun(self: BridgingClass, name: string, norTime: number, isloopAnim: boolean)
---@field SetSortingOrder fun(self: BridgingClass, order: integer)
---@field SetSpeedRate fun(self: BridgingClass, rate: number)
---@field SetLoop fun(self: BridgingClass, isLoop: boolean)
---@field SetFloat fun(self: BridgingClass, name: string, param: number)
---@field GetNormalizedTime fun(self: BridgingClass): number
---@field GetchildNode fun(self: BridgingClass): SceneObject
BridgingClass = {}

---@class BridgingEffect : FbxBridgingClass
BridgingEffect = {}

---@class BridgingGlobalEffect : Component
BridgingGlobalEffect = {}

---@class BridgingLuaFile : Component
---@field GetLuaTable fun(self: BridgingLuaFile): table
---@field GetSceneObjectHashCode fun(self: BridgingLuaFile): integer
---@field SetPosAndParent fun(self: BridgingLuaFile, pos: Vector3, type: integer, tf?: Transform, worldPositionStays: boolean, ResetNull: boolean)
BridgingLuaFile = {}

---@class BridgingRichText : BridgingLuaFile
---@field text RichLabel
---@field SetText fun(self: BridgingRichText, value: string)
---@field SetTextFormat fun(self: BridgingRichText, format: string, value: List<string>)
BridgingRichText = {}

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

---@class Button : Control
---@field onClick Event<fun()>
Button = {}

---@class ButtonEventData : Button

---@class ButtonTween : Component
---@field downEndScale number
---@field OnPointerDown fun(self: ButtonTween, eventData?: PointerData)
---@field OnPointerUp fun(self: ButtonTween, eventData?: PointerData)
ButtonTween = {}

---@class CB_Renderer : Component
---@field globalSceneData GlobalSceneData
---@field Capture boolean
---@field MainCamera Camera
---@field ColorRT RenderTarget
---@field DepthRT RenderTarget
---@field CameraDepthTexture RenderTarget
---@field DeleteRendererList fun()
---@field Scale fun(self: CB_Renderer, w: integer, h: integer)
CB_Renderer = {}

---@class CamerResou : Component
---@field Instance CamerResou
---@field W integer
---@field H integer
---@field offset Vector3
---@field tf Transform
---@field followSpeed number
---@field type integer
---@field smoothDir Vector3
---@field mmm___ Camera
---@field SetMainCameraFieldOfView fun(self: CamerResou, field: number)
CamerResou = {}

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

---@class CameraShake : Component
---@field instance CameraShake
---@field isShaking boolean
---@field isCancelling boolean
---@field _lstCameras List<Camera>
---@field _nNumOfShakes integer
---@field _vec3ShakeAmount Vector3
---@field _vec3RotationAmount Vector3
---@field _fDistance number
---@field _fSpeed number
---@field _fDecay number
---@field _bMultiplyByTimeScale boolean
---@field cameraShakeStarted Event<fun()>
---@field allCameraShakesCompleted Event<fun()>
---@field IsShaking fun(self: CameraShake): boolean
---@field IsCancelling fun(self: CameraShake): boolean
---@field DoShake fun(self: CameraShake, callback?: fun())
---@field Shake fun(callback?: fun())
---@field DoShake fun(self: CameraShake, numberOfShakes: integer, shakeAmount: Vector3, rotationAmount: Vector3, distance: number, speed: number, decay: number, multiplyByTimeScale: boolean, callback?: fun())
---@field Shake fun(numberOfShakes: integer, shakeAmount: Vector3, rotationAmount: Vector3, distance: number, speed: number, decay: number, multiplyByTimeScale: boolean, callback?: fun())
---@field DoCancelShake fun(self: CameraShake, time?: number)
---@field CancelShake fun(time?: number)
CameraShake = {}

---@class Canvas : UIComponent
---@field mode CanvasMode
---@field camera Camera
---@field planeDistance number
---@field overrideSorting boolean
---@field sortingLayer string
---@field sortingOrder integer
---@field receivesEvents boolean
---@field root Canvas
---@field scaleFactor number
---@field eventCamera Camera
---@field UpdateAll fun()
Canvas = {}

---@class CanvasGroup : UIComponent
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
---@field FadeTo fun(self: CanvasGroup, alpha: number, seconds: number): Tween
CanvasGroup = {}

---@enum CanvasMode
CanvasMode = {
    ["Overlay"] = 0,
    ["Camera"] = 1,
    ["World"] = 2,
}

---@class CanvasScaler : UIComponent
---@field mode ScaleMode
---@field scaleFactor number
---@field referenceSize Vector2
---@field matchWidthOrHeight number
CanvasScaler = {}

---@class CellGroup : Lane
CellGroup = {}

---@class CellList : LoopList
---@field SetPadding fun(self: CellList, horizontal: Vector2, vertical: Vector2)
---@field SetSpacing fun(self: CellList, value: number)
CellList = {}

---@class Circle : Component
---@field n integer
---@field ShowCircle fun(self: Circle, grids: integer, parentScale: number)
Circle = {}

---@class ClickLimit : Component

---@class ClickSound : Component

---@class ColorDictionary
---@field Count integer
---@field Keys List<string>
---@field New fun(): ColorDictionary
---@field Get fun(self: ColorDictionary, key: string): Color
---@field Set fun(self: ColorDictionary, key: string, value: Color)
---@field ContainsKey fun(self: ColorDictionary, key: string): boolean
---@field Remove fun(self: ColorDictionary, key: string): boolean
---@field Clear fun(self: ColorDictionary)
ColorDictionary = {}

---@class ColumnItem : CellGroup
ColumnItem = {}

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

---@class Control : UIComponent
---@field transition Transition
---@field stateGraphic Graphic
---@field tints StateTints
---@field sprites StateSprites
---@field fadeSeconds number
---@field state ControlState
---@field interactable boolean
---@field ShowState fun(self: Control)
---@field Select fun(self: Control)
Control = {}

---@enum ControlState
ControlState = {
    ["Normal"] = 0,
    ["Hovered"] = 1,
    ["Pressed"] = 2,
    ["Selected"] = 3,
    ["Disabled"] = 4,
}

---@class CoordConvert
---@field ScreenPointToWorldPointInRectangle fun(rect: RectTransform, screenPoint: Vector2, cam?: Camera): Vector2
---@field WorldPointToInRectagle fun(targetPosition: Vector3, rect: RectTransform, cam: Camera, uicam?: Camera): Vector2
CoordConvert = {}

---@class CoverFitter : UIComponent

---@class DataAsset : Asset
---@field bytes string
DataAsset = {}

---@class DateMgr : Component
---@field TimeP number
---@field mim number
---@field timeShow string
---@field StartPingTime fun(self: DateMgr, client: SocketClient)
---@field SetLuaTable fun(self: DateMgr, table?: table)
DateMgr = {}

---@class DateTime
---@field Year integer
---@field Month integer
---@field Day integer
---@field Hour integer
---@field Minute integer
---@field Second integer
---@field Millisecond integer
---@field DayOfWeek integer

---@class DebugConsole : Component

---@enum Direction
Direction = {
    ["INVALID"] = -1,
    ["UP"] = 0,
    ["RIGHT_UP"] = 1,
    ["RIGHT"] = 2,
    ["RIGHT_DOWN"] = 3,
    ["DOWN"] = 4,
    ["LEFT_DOWN"] = 5,
    ["LEFT"] = 6,
    ["LEFT_UP"] = 7,
    ["TOTAL"] = 8,
}

---@class DoubleClickGrid : TamrelGrid
---@field triggerTime number
---@field OnPointerClick fun(self: DoubleClickGrid, eventData: PointerData)
---@field OnSingleClick fun(self: DoubleClickGrid)
---@field OnDoubleClick fun(self: DoubleClickGrid)
---@field EnableClickEvent fun(self: DoubleClickGrid)
---@field DisableClickEvent fun(self: DoubleClickGrid)
---@field Update fun(self: DoubleClickGrid)
DoubleClickGrid = {}

---@class DragClick : BridgingClass
---@field CollectGame boolean
---@field OnPointerDown fun(self: DragClick, eventData: PointerData)
---@field OnDrag fun(self: DragClick, eventData: PointerData)
---@field OnPointerUp fun(self: DragClick, eventData: PointerData)
DragClick = {}

---@class DragEventTrigger : Component
---@field OnPointerDownHandle fun(a: PointerData)
---@field OnBeginDragHandle fun(a: PointerData)
---@field OnDragHandle fun(a: PointerData)
---@field OnEndDragHandle fun(a: PointerData, b: List<SceneObject>)
---@field OnPointerUpHandle fun(a: boolean)
---@field endScale number
---@field duration number
---@field tw Tween
---@field OnPointerDown fun(self: DragEventTrigger, eventData: PointerData)
---@field OnBeginDrag fun(self: DragEventTrigger, eventData: PointerData)
---@field OnDrag fun(self: DragEventTrigger, eventData: PointerData)
---@field OnEndDrag fun(self: DragEventTrigger, eventData: PointerData)
---@field OnPointerUp fun(self: DragEventTrigger, eventData: PointerData)
DragEventTrigger = {}

---@class DrawLineMgr : Component
DrawLineMgr = {}

---@class DropTrigger : Component

---@class Dropdown : Control
---@field caption Text
---@field listTemplate RectTransform
---@field options List<string>
---@field value integer
---@field isOpen boolean
---@field onValueChanged Event<fun(a: integer)>
---@field SetValueSilently fun(self: Dropdown, value: integer)
---@field AddOptions fun(self: Dropdown, options: List<string>)
---@field ClearOptions fun(self: Dropdown)
---@field Open fun(self: Dropdown)
---@field Close fun(self: Dropdown)
Dropdown = {}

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

---@class EffectLoopTools : Component
EffectLoopTools = {}

---@enum Encoding
Encoding = {
    ["UTF8"] = 0,
    ["ASCII"] = 1,
    ["Unicode"] = 2,
    ["BigEndianUnicode"] = 3,
    ["UTF32"] = 4,
}

---@class Engine
---@field Quit fun(code?: integer)
Engine = {}

---@class EngineAssetObject
---@field AddFinish fun(self: EngineAssetObject, name: string, type: Class, luaTable?: table, funcName: string)
---@field PutPool fun(self: EngineAssetObject)
---@field DeleteRef fun(self: EngineAssetObject)
EngineAssetObject = {}

---@class EngineMainThreadDispatcher : Component

---@class EnginePoolMgr : Component
---@field LoadAssetObject fun(path?: string, iswait?: boolean): EngineAssetObject
---@field LoadPool fun(path?: string, templateName?: string): SceneObjectPoolLua
---@field LoadPoolSync fun(path?: string, templateName?: string): BridgingClass
---@field LoadPrefabSync fun(path: string, name: string): SceneObject
EnginePoolMgr = {}

---@class EventData
---@field direction Vector2
EventData = {}

---@class EventSystem
---@field selected SceneObject
---@field dragThreshold number
---@field IsPointerOverUI fun(pointerId?: integer): boolean
---@field RaycastAll fun(screenPoint: Vector2): List<SceneObject>
---@field PenetrateClick fun(selected?: SceneObject, point: PointerData)
---@field GetPointEventData fun(id: integer): PointerData
EventSystem = {}

---@class EventSystemSwitch : Component
EventSystemSwitch = {}

---@class EventTrigger : Component
---@field entries List<EventTriggerEntry>
---@field Add fun(self: EventTrigger, type: EventType, callback?: fun(a: EventData)): EventTriggerEntry
---@field Remove fun(self: EventTrigger, type: EventType)
---@field Clear fun(self: EventTrigger)
EventTrigger = {}

---@class EventTriggerAssist : EventTrigger
---@field SetEvent fun(sceneObject: SceneObject, eventType: EventType, callback?: fun(a: EventData), isClear?: boolean)
---@field SetEventBackData fun(sceneObject: SceneObject, eventType: EventType, callback?: fun(a: EventData))
---@field SetObjEvent fun(sceneObject: SceneObject, eventType: EventType, callback?: fun(a: SceneObject))
---@field SetSingleClickEvent fun(sceneObject: SceneObject, eventType: EventType, callback?: fun())
---@field SetTriggerEvent fun(sceneObject: SceneObject, eventType: EventType, callback?: fun(a: PointerData)): EventTrigger
---@field SetHorizontalDragEvent fun(sceneObject: SceneObject, dragType: integer, callback?: fun(a: Vector2))
---@field SetLongPressEvent fun(sceneObject: SceneObject, longPressAction?: fun(), triggerTime: number)
---@field SetDropEvent fun(sceneObject: SceneObject, dropAction?: fun())
EventTriggerAssist = {}

---@class EventTriggerEntry
---@field type EventType
---@field callbacks Event<fun(a: EventData)>
EventTriggerEntry = {}

---@enum EventType
EventType = {
    ["PointerEnter"] = 0,
    ["PointerExit"] = 1,
    ["PointerDown"] = 2,
    ["PointerUp"] = 3,
    ["PointerClick"] = 4,
    ["Drag"] = 5,
    ["Drop"] = 6,
    ["Scroll"] = 7,
    ["UpdateSelected"] = 8,
    ["Select"] = 9,
    ["Deselect"] = 10,
    ["Move"] = 11,
    ["PotentialDrag"] = 12,
    ["BeginDrag"] = 13,
    ["EndDrag"] = 14,
    ["Submit"] = 15,
    ["Cancel"] = 16,
}

---@class ExpSlider : Component
---@field speed number
---@field handle RectTransform
---@field hanleWidth integer
---@field curValue number
---@field callBack fun()
---@field AddQueue fun(self: ExpSlider, value: number, isDirect: boolean)
---@field SetSlider fun(self: ExpSlider, value: number)
---@field ActiveHandle fun(self: ExpSlider, active: boolean)
ExpSlider = {}

---@class ExtendString
---@field Encrypt_Base64 fun(content: string, encode?: Encoding): string
---@field Decrypt_Base64 fun(content: string, encode?: Encoding): string
---@field Encrypt_MD5 fun(content: string): string, string
---@field Decrypt_MD5 fun(content: string, key: string): string
---@field Encrypt_DES fun(data: string, key: string, iv: string): string
---@field Decrypt_DES fun(data: string, key: string, iv: string): string
---@field Encrypt_RFC fun(inText: string, key: string): string
---@field Decrypt_RFC fun(cryptTxt: string, key: string): string
---@field EncryptDES3 fun(content: string, key: string): string
---@field DecryptDES3 fun(content: string, key: string): string
---@field IsNumber fun(content: string): boolean
---@field IsUint fun(content?: string): boolean
---@field IsInt fun(content?: string): boolean
---@field IsUfloat fun(content?: string): boolean
---@field IsFloat fun(content?: string): boolean
---@field IsChatMsg fun(content?: string): boolean
---@field IsEmail fun(content?: string): boolean
---@field HasChinese fun(content?: string): boolean
---@field IsTellPhone fun(content?: string): boolean
---@field IsMobilePhone fun(content?: string): boolean
---@field IsSend fun(content?: string): boolean
---@field IsURL fun(content?: string): boolean
---@field IsMoney fun(content?: string): boolean
ExtendString = {}

---@class FPS : Component

---@class FPSTest : Component

---@class FadeSlider : Component
FadeSlider = {}

---@class FbxBridgingClass : BridgingClass
---@field MainPlayer FbxBridgingClass
---@field loadtype integer
---@field pointData PointData
---@field SetMesh fun(self: FbxBridgingClass, path?: string, assetName?: string, p?: string)
---@field SetSkinnedMesh fun(self: FbxBridgingClass, path?: string, assetName?: string, p?: string)
---@field EnableSMR fun(self: FbxBridgingClass, enable: boolean)
---@field SetEnableKeyword fun(self: FbxBridgingClass, type: integer, enable: boolean)
---@field SetMaterialFloat fun(self: FbxBridgingClass, name: string, f: number)
---@field SetSortingLayerName fun(self: FbxBridgingClass, layername: string)
---@field PlayRim fun(self: FbxBridgingClass, color: Color, power: number, maxLife: number, maxPower: integer)
---@field PlayDissolve fun(self: FbxBridgingClass, duration: number, delay: number, color: Color)
---@field ChangeAnimationSpeed fun(self: FbxBridgingClass, speed: number)
---@field SetInteger fun(self: FbxBridgingClass, name: string, value: integer)
---@field SetEntity fun(self: FbxBridgingClass)
---@field InitBone fun(self: FbxBridgingClass)
FbxBridgingClass = {}

---@enum FillMethod
FillMethod = {
    ["Horizontal"] = 0,
    ["Vertical"] = 1,
    ["Radial90"] = 2,
    ["Radial180"] = 3,
    ["Radial360"] = 4,
}

---@enum Filter
Filter = {
    ["Point"] = 0,
    ["Bilinear"] = 1,
    ["Trilinear"] = 2,
}

---@enum FitMode
FitMode = {
    ["Free"] = 0,
    ["Min"] = 1,
    ["Preferred"] = 2,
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

---@class FontTween : Component
---@field _meshRenderer MeshRenderer
---@field mesh TextMesh
---@field duration1 number
---@field duration2 number
---@field duration3 number
---@field Play fun(self: FontTween)
FontTween = {}

---@class FrameEvents
---@field fixedTick Event<fun(a: number)>
---@field tick Event<fun(a: number)>
---@field lateTick Event<fun(a: number)>
FrameEvents = {}

---@class GameRoot
---@field Canvas Transform
---@field UICamera Transform
---@field UICam Camera
---@field Directional_light SceneObject
---@field HudLayout Transform
---@field mainCamera Camera
---@field Hud Transform
---@field BillBoard Transform
---@field NameCam Camera
---@field eventSystem EventSystemSwitch
---@field poolObject SceneObject
---@field maiPlayer Transform
---@field MyTestEffect SceneObject
---@field Setup fun(root?: Transform)
---@field GetRootObject fun(): List<SceneObject>
GameRoot = {}

---@class GameStart : Component

---@class GlobalSceneData : Component
---@field adaptedLum number
---@field toneMappingType ToneMappingType
---@field bloomThreshold number
---@field bloomIntensity number
---@field knee number
---@field useBloom boolean
---@field useColorCorrection boolean
---@field lutTexture Texture
---@field useVignette boolean
---@field sky Color
---@field middle Color
---@field ground Color
---@field useShadow boolean
---@field shadowLight Light
---@field shadowNearClip number
---@field shadowDistance number
---@field shadowBias number
---@field shadowStr number
---@field shadowMaskColor Color
---@field usePointLight boolean
---@field lightColor Color
---@field lightRange number
---@field lightIntensity number
---@field lightHeight number
---@field useHeightFog boolean
---@field followPlayer boolean
---@field fogColor Color
---@field fogRootHeight number
---@field fogHeightStart number
---@field fogHeightEnd number
---@field lightampSpecularStr number
---@field lightmapSpecularTermStr number
GlobalSceneData = {}

---@class Graphic : UIComponent
---@field color Color
---@field material Material
---@field raycastTarget boolean
---@field maskable boolean
---@field tint Color
---@field mainTexture Texture
---@field canvas Canvas
---@field SetNativeSize fun(self: Graphic)
---@field SetVerticesDirty fun(self: Graphic)
---@field SetAllDirty fun(self: Graphic)
---@field ColorTo fun(self: Graphic, color: Color, seconds: number): Tween
---@field FadeTo fun(self: Graphic, alpha: number, seconds: number): Tween
Graphic = {}

---@class GravityBackground : Component

---@class GrayButton : Button
---@field BeGray fun(self: GrayButton)
---@field BeNormal fun(self: GrayButton)
GrayButton = {}

---@class GridLayout : LayoutGroup
---@field cellSize Vector2
---@field spacing Vector2
---@field fillAxis Axis
---@field columns integer
---@field rows integer
GridLayout = {}

---@class GuiCreateTriangle : Graphic
---@field SplitImage fun(self: GuiCreateTriangle)
GuiCreateTriangle = {}

---@class GuiTool
---@field SetImageType fun(image?: Image, type: ImageType)
---@field Image_GetSprite fun(image: Image): Sprite
---@field Image_SetSprite fun(image: Image, value?: Sprite)
---@field Image_GetMateria fun(image: Image): Material
---@field Image_SetMateria fun(image: Image, value?: Material)
---@field Image_GetEnabled fun(image: Image): boolean
---@field Image_SetEnabled fun(image: Image, value: boolean)
---@field Image_GetFillAmount fun(image: Image): number
---@field Image_SetFillAmount fun(image: Image, value: number)
---@field RectTransform_GetSizeDelta fun(rect: RectTransform): Vector2
---@field RectTransform_SetSizeDelta fun(rect: RectTransform, value: Vector2)
---@field RectTransform_GetRectSize fun(rect: RectTransform): Vector2
---@field RectTransform_SetAnchoredPosition fun(rect: RectTransform, value: Vector2)
---@field RectTransform_SetAnchoredPosition3D fun(rect: RectTransform, value: Vector3)
---@field Text_GetText fun(text: Text): string
---@field Text_SetText fun(text: Text, value: string)
---@field Button_AddListener fun(button: Button, action?: fun())
---@field Button_RemoveAllListener fun(button: Button)
---@field Toggle_GetIsOn fun(toggle: Toggle): boolean
---@field Toggle_SetIsOn fun(toggle: Toggle, value: boolean)
---@field Toggle_AddListener fun(toggle: Toggle, action?: fun(a: boolean))
---@field Toggle_RemoveAllListener fun(toggle: Toggle)
---@field Slider_GetValue fun(slider: Slider): number
---@field Slider_SetValue fun(slider: Slider, value: number)
---@field Slider_AddListener fun(slider: Slider, action?: fun(a: number))
---@field Slider_RemoveAllListener fun(slider: Slider)
---@field Scrollbar_GetValue fun(scrollbar: ScrollBar): number
---@field Scrollbar_SetValue fun(scrollbar: ScrollBar, value: number)
---@field Scrollbar_AddListener fun(scrollbar: ScrollBar, action?: fun(a: number))
---@field Scrollbar_RemoveAllListener fun(scrollbar: ScrollBar)
---@field Dropdown_GetValue fun(dropdown: Dropdown): integer
---@field Dropdown_SetValue fun(dropdown: Dropdown, value: integer)
---@field Dropdown_AddListener fun(dropdown: Dropdown, action?: fun(a: integer))
---@field Dropdown_RemoveAllListener fun(dropdown: Dropdown)
---@field InputField_GetText fun(input: InputField): string
---@field InputField_SetText fun(input: InputField, value: string)
---@field ScrollRect_GetHorizontalNormalizedPosition fun(scrollRect: ScrollView): number
---@field ScrollRect_SetHorizontalNormalizedPosition fun(scrollRect: ScrollView, value: number)
---@field ScrollRect_GetVerticalNormalizedPosition fun(scrollRect: ScrollView): number
---@field ScrollRect_SetVerticalNormalizedPosition fun(scrollRect: ScrollView, value: number)
GuiTool = {}

---@class GuideMask : Component
---@field target Image
---@field speed number
---@field outAlphaSpeed number
---@field totalCount integer
---@field origin number
---@field curCount integer
---@field material Material
---@field diameter number
---@field corners List<Vector3>
---@field playing boolean
---@field exiting boolean
---@field Init fun(self: GuideMask, callback?: fun())
---@field AnimCircle fun(self: GuideMask)
---@field PlayEffect fun(self: GuideMask)
---@field Clean fun(self: GuideMask)
GuideMask = {}

---@class GuideNode : Component
---@field step_id integer
---@field pos integer
---@field luaFileName string
---@field SetTable fun(self: GuideNode)
---@field SetStepID fun(self: GuideNode, id: integer)
GuideNode = {}

---@class HorizitalGridLoopScroll : HorizontalGrid
---@field speed number
---@field marks ScrollPageMarkCS
---@field activeItems List<Lane>
---@field ResetScroll fun(self: HorizitalGridLoopScroll, dataCount: integer)
---@field Reflash fun(self: HorizitalGridLoopScroll)
HorizitalGridLoopScroll = {}

---@class HorizitalGridLoopScrollDT : HorizontalGrid
---@field smooting number
---@field templetMark SceneObject
---@field marksContent Transform
---@field activeItems List<Lane>
---@field TotalItemInitHandle fun(a: boolean)
---@field ResetScroll fun(self: HorizitalGridLoopScrollDT, dataCount: integer)
---@field Reflash fun(self: HorizitalGridLoopScrollDT)
HorizitalGridLoopScrollDT = {}

---@class HorizitalGridLoopScrollNew : HorizontalGrid
---@field speed number
---@field marks ScrollPageMarkCS
---@field PageChangeHandle fun(a: integer)
---@field view_column integer
---@field InitAll fun(self: HorizitalGridLoopScrollNew)
---@field ResetScroll fun(self: HorizitalGridLoopScrollNew, dataCount: integer)
---@field ReflashAll fun(self: HorizitalGridLoopScrollNew)
---@field ChangeToPageImmediately fun(self: HorizitalGridLoopScrollNew, pageIndex: integer)
HorizitalGridLoopScrollNew = {}

---@class HorizitalLoopScroll : LoopScroll
HorizitalLoopScroll = {}

---@class HorizontalGrid : LoopGrid
---@field loopType LoopType
---@field rankType RankType
---@field cur_page integer
---@field SetPage fun(self: HorizontalGrid, pageCount: integer)
---@field ChangeToPage fun(self: HorizontalGrid, pageIndex: integer)
---@field OnBeginDrag fun(self: HorizontalGrid, eventData: PointerData)
---@field OnEndDrag fun(self: HorizontalGrid, eventData: PointerData)
HorizontalGrid = {}

---@class HorizontalLayout : LineLayout
HorizontalLayout = {}

---@class HostObject
HostObject = {}

---@class HrefInfo
---@field startIndex integer
---@field endIndex integer
---@field name string
---@field color string
---@field value string
---@field boxes List<Rect>
---@field New fun(): HrefInfo
HrefInfo = {}

---@class HudBridge : BridgingClass

---@class HudLayout : Component

---@class HudLayoutItem
---@field moveSpeed number
---@field dir Vector3
---@field items List<Transform>
---@field count integer
---@field New fun(dir: Vector3): HudLayoutItem
---@field Add fun(self: HudLayoutItem, transform?: Transform)
---@field Remove fun(self: HudLayoutItem, transform?: Transform)
---@field Dispose fun(self: HudLayoutItem)
---@field Update fun(self: HudLayoutItem)
---@field MoveFast fun(self: HudLayoutItem)
HudLayoutItem = {}

---@class Image : Graphic
---@field sprite Sprite
---@field type ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field overrideSprite Sprite
---@field fillMethod FillMethod
---@field fillOrigin integer
---@field fillClockwise boolean
---@field fillAmount number
---@field grayMaterila Material
---@field FillTo fun(self: Image, amount: number, seconds: number): Tween
---@field SetSprite fun(self: Image, abPath?: string, spritename?: string, callBack?: fun(a: Sprite), nativeSize?: boolean)
---@field SetNetSprite fun(self: Image, url: string, isNativeSize?: boolean)
---@field SetTransparent fun(self: Image)
---@field SetGray fun(self: Image)
---@field SetNormal fun(self: Image)
---@field DisableButton fun(self: Image)
---@field EnableButton fun(self: Image)
Image = {}

---@class ImageFadeTween : Component
ImageFadeTween = {}

---@enum ImageType
ImageType = {
    ["Simple"] = 0,
    ["Sliced"] = 1,
    ["Tiled"] = 2,
    ["Filled"] = 3,
}

---@class Input
---@field touchCount integer
---@field pointerPosition Vector2
---@field wheel Vector2
---@field typedText string
---@field acceleration Vector3
---@field clipboard string
---@field IsHeld fun(key: string): boolean
---@field WasPressed fun(key: string): boolean
---@field WasReleased fun(key: string): boolean
---@field IsMouseHeld fun(button: integer): boolean
---@field WasMousePressed fun(button: integer): boolean
---@field WasMouseReleased fun(button: integer): boolean
---@field GetTouch fun(index: integer): Touch
---@field Replay fun(events: string)
Input = {}

---@class InputField : Control
---@field label Text
---@field placeholder Graphic
---@field kind InputKind
---@field characterLimit integer
---@field text string
---@field selectionColor Color
---@field editing boolean
---@field caret integer
---@field onValueChanged Event<fun(a: string)>
---@field onSubmit Event<fun(a: string)>
---@field onEndEdit Event<fun(a: string)>
---@field SetTextSilently fun(self: InputField, text: string)
---@field SelectRange fun(self: InputField, from: integer, to: integer)
---@field StopEditing fun(self: InputField)
InputField = {}

---@enum InputKind
InputKind = {
    ["Line"] = 0,
    ["Lines"] = 1,
    ["Integer"] = 2,
    ["Decimal"] = 3,
    ["Password"] = 4,
}

---@class InventoryCellView : ScrollerCell
---@field selectedColor Color
---@field unSelectedColor Color
---@field comp table
---@field selected fun(a: InventoryCellView)
---@field DataIndex integer
---@field SetData fun(self: InventoryCellView, dataIndex: integer, isVertical: boolean)
---@field OnSelected fun(self: InventoryCellView)
InventoryCellView = {}

---@class Lane
---@field sceneObject SceneObject
---@field rect RectTransform
Lane = {}

---@class LayoutGroup : UIComponent
---@field padding Padding
---@field alignment Placement
LayoutGroup = {}

---@class LayoutItem : UIComponent
---@field ignoreLayout boolean
---@field minSize Vector2
---@field preferredSize Vector2
---@field flexibleSize Vector2
LayoutItem = {}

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

---@class LineLayout : LayoutGroup
---@field spacing number
---@field controlWidth boolean
---@field controlHeight boolean
---@field expandWidth boolean
---@field expandHeight boolean
LineLayout = {}

---@class LineRenderer : Renderer
---@field points List<Vector3>
---@field useWorldSpace boolean
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
LineRenderer = {}

---@class LinkImageText : Text
---@field m_HrefInfos List<HrefInfo>
---@field m_VoiceImage List<Image>
---@field m_ImageLuaFunc function
---@field onHrefClick Event<fun(a: string)>
---@field SetImageFunc fun(self: LinkImageText, luaFunc?: function)
---@field PlayChatVoiceAnim fun(self: LinkImageText, index: integer, bIsPlay: boolean)
---@field StopChatVoiceAnim fun(self: LinkImageText)
LinkImageText = {}

---@class ListView : VirtualList
---@field templates List<SceneObject>
---@field RemoveByIndex fun(a: integer, b: Component)
---@field Init fun(self: ListView, count: integer, provider?: fun(a: integer): SceneObject)
---@field SetCount fun(self: ListView, count: integer, resetPosition: boolean)
---@field Reset fun(self: ListView, resetPosition: boolean)
---@field RefreshFrom fun(self: ListView, firstIndex: integer)
---@field NewItem fun(self: ListView, templateName: string): SceneObject
ListView = {}

---@class ListViewItem : UIBridingClass
---@field itemIndex integer
---@field GetHeight fun(self: ListViewItem): number
---@field GetWidth fun(self: ListViewItem): number
---@field GetBIsRichText fun(self: ListViewItem): boolean
ListViewItem = {}

---@class LoadRequest
---@field isDone boolean
---@field result Object
---@field OnDone fun(self: LoadRequest, handler?: fun(a: LoadRequest))
LoadRequest = {}

---@class Loger
---@field RefleshAction fun()
---@field fileFullPath string
---@field Init fun(filePath: string, useCustom: boolean, sayer: List<Sayer>)
---@field Custom fun(modelname: string, content: string, color: string)
---@field CanUploadLog fun(condition: string): boolean
---@field QD fun(content: string, color: string)
---@field Dev1 fun(content: string, color: string)
---@field Dev2 fun(content: string, color: string)
---@field Dev3 fun(content: string, color: string)
---@field Dev4 fun(content: string, color: string)
---@field PX fun(content: string, color: string)
---@field Dev6 fun(content: string, color: string)
---@field Dev7 fun(content: string, color: string)
---@field Dev8 fun(content: string, color: string)
---@field Dev9 fun(content: string, color: string)
---@field Dev10 fun(content: string, color: string)
---@field Dev11 fun(content: string, color: string)
---@field Dev12 fun(content: string, color: string)
---@field Dev13 fun(content: string, color: string)
---@field Dev14 fun(content: string, color: string)
---@field Error fun(content: string, color: string)
Loger = {}

---@class LoginCameraCtrl : Component
---@field dis number
---@field hight number
---@field look number
---@field moveSpeed number
---@field light_nan SceneObject
---@field light_nv SceneObject
---@field content Transform
---@field LookAtTarget fun(self: LoginCameraCtrl, target?: Transform, time: number, sex: integer)
LoginCameraCtrl = {}

---@class LongPressEventTrigger : BindingEvent

---@class LoopGrid : LoopList
---@field m_cellSize Vector2
---@field sensitive number
---@field padding Padding
---@field spacing Vector2
---@field cellSize Vector2
---@field templetCell SceneObject
---@field scrollRect ScrollView
---@field viewPort RectTransform
---@field content RectTransform
---@field ItemEnableHandle fun(a: LoopScrollItem)
---@field ItemDisableHandle fun(a: LoopScrollItem)
---@field row integer
---@field column integer
LoopGrid = {}

---@enum LoopKind
LoopKind = {
    ["Restart"] = 0,
    ["Yoyo"] = 1,
    ["Incremental"] = 2,
}

---@class LoopLink
---@field Head LoopLinkNode
---@field New fun(): LoopLink
---@field New fun(head?: LoopLinkNode): LoopLink
---@field GetLength fun(self: LoopLink): integer
---@field IsEmpty fun(self: LoopLink): boolean
---@field IsFull fun(self: LoopLink): boolean
---@field Clear fun(self: LoopLink)
---@field GetItem fun(self: LoopLink, index: integer): LoopScrollItem
---@field Append fun(self: LoopLink, item?: LoopScrollItem)
---@field Insert fun(self: LoopLink, item?: LoopScrollItem, index: integer)
---@field Delete fun(self: LoopLink, index: integer)
---@field Locate fun(self: LoopLink, value?: LoopScrollItem): integer
LoopLink = {}

---@class LoopLinkNode
---@field Data LoopScrollItem
---@field Next LoopLinkNode
---@field New fun(): LoopLinkNode
---@field New fun(data?: LoopScrollItem): LoopLinkNode
---@field New fun(data?: LoopScrollItem, next?: LoopLinkNode): LoopLinkNode
LoopLinkNode = {}

---@class LoopList : UIComponent
---@field ItemInitHandle fun(a: LoopScrollItem)
---@field ItemReflashHandle fun(a: LoopScrollItem)
LoopList = {}

---@class LoopListController : Component
---@field InitListView fun(self: LoopListController, totalItemCount: integer, itemPrefabName: string, table?: table, luatablePath: string)
---@field InitListView2 fun(self: LoopListController, totalItemCount: integer, itemPrefabName: string, funcName: string, table?: table)
---@field SetListItemCount fun(self: LoopListController, totalItemCount: integer, bResetPos: boolean)
---@field RefreshAllShownItem fun(self: LoopListController)
---@field RefreshAllShownItemWithFirstIndex fun(self: LoopListController, firstItemIndex: integer)
---@field MoveToIndex fun(self: LoopListController, index: integer, offset: number)
---@field MoveToBottom fun(self: LoopListController)
---@field ResetListView fun(self: LoopListController, resetPos: boolean)
---@field GetShownItemByIndexWithoutCheck fun(self: LoopListController, index: integer): table
LoopListController = {}

---@class LoopScroll : CellList
---@field activeItems List<Lane>
---@field ReSetScroll fun(self: LoopScroll, viewCount: integer, dataCount: integer)
LoopScroll = {}

---@class LoopScrollItem : Lane
---@field sort integer
---@field dataIndex integer
---@field comp table
---@field New fun(sceneObject: SceneObject): LoopScrollItem
---@field Show fun(self: LoopScrollItem)
---@field Hid fun(self: LoopScrollItem)
---@field GetLuaTable fun(self: LoopScrollItem): table
LoopScrollItem = {}

---@enum LoopType
LoopType = {
    ["series"] = 0,
    ["paging"] = 1,
}

---@class LuaAssist
---@field SetTransformPos fun(t?: Transform, x: number, y: number, z: number)
---@field GetTransformPos fun(t?: Transform): number, number, number
---@field SetTransformLocalPos fun(t?: Transform, x: number, y: number, z: number)
---@field GetTransformLocalPos fun(t?: Transform): number, number, number
---@field SetAnchoredPosition fun(t?: RectTransform, x: number, y: number)
---@field GetAnchoredPosition fun(t?: RectTransform): number, number
---@field SetMainCameraPos fun(x: number, y: number, z: number, lerp: number, smooth: boolean)
---@field GetMainCameraPos fun(): number, number, number
---@field GetNormalized fun(x: number, y: number, z: number): number, number, number
---@field GetMapGridPosition fun(item: MapGridItem): number, number, number
LuaAssist = {}

---@class LuaConstant
---@field atlas_icon integer
LuaConstant = {}

---@class M_ScreenCapture : Component
---@field Instance M_ScreenCapture
---@field OnCaptureFinish fun(a: Texture)
---@field GetScreenOrientation fun(): integer
---@field TakeScreenshotFull fun(self: M_ScreenCapture, callback?: fun(a: Texture))
---@field TakeScreenshotWithRect fun(self: M_ScreenCapture, width: number, height: number, callback?: fun(a: Texture))
---@field TakeFullCapture fun(self: M_ScreenCapture): Texture
---@field TakeRectCapture fun(self: M_ScreenCapture): Texture
---@field TakeCamCapture fun(self: M_ScreenCapture): Texture
---@field SaveToLocal fun(self: M_ScreenCapture, texture?: Texture, dicPath: string, fileName: string, widthS: number, heightS: number): boolean
---@field ScanFile fun(self: M_ScreenCapture, path: List<string>)
M_ScreenCapture = {}

---@class Map
---@field Instance Map
---@field velocity Vector3
---@field CurMapLength integer
---@field GetItem fun(self: Map, x: integer, y: integer): MapGridItem
---@field GetItem fun(self: Map, x: integer, y: integer): boolean, MapGridItem
---@field GetItem fun(self: Map, key: integer): MapGridItem
---@field GetItem fun(self: Map, world: Vector3): MapGridItem
---@field Vector3ToGrid fun(self: Map, world: Vector3): Vector2
---@field tileToPixel fun(self: Map, x: integer, y: integer): Vector2
---@field pixelToTile fun(self: Map, px: integer, py: integer): MapGridItem
---@field GetNext fun(self: Map, dir: integer, from?: MapGridItem): MapGridItem
---@field GetNextXY fun(self: Map, dir: integer, from?: MapGridItem): integer, integer
---@field GetDirectionNextItem fun(self: Map, dir: integer, from?: MapGridItem, step: integer): MapGridItem
---@field TileDistance fun(self: Map, x1: integer, y1: integer, x2: integer, y2: integer): integer
---@field SkillDistance fun(self: Map, x1: integer, y1: integer, x2: integer, y2: integer): integer
---@field RealDistance fun(self: Map, x1: integer, y1: integer, x2: integer, y2: integer): number
---@field GetGridItemDistance fun(self: Map, from: MapGridItem, to: MapGridItem): integer
---@field IsInLine fun(self: Map, sx: integer, sy: integer, tx: integer, ty: integer): boolean
---@field IsEqualMapGrid fun(self: Map, a?: MapGridItem, b?: MapGridItem): boolean
---@field GetDirection fun(self: Map, fx: integer, fy: integer, tx: integer, ty: integer): Direction
---@field GetDirection fun(self: Map, from: MapGridItem, to: MapGridItem): Direction
---@field GetDirection1 fun(self: Map, from: MapGridItem, to: MapGridItem): Direction
---@field GetOffsetXByDir fun(self: Map, dir: integer): integer
---@field GetRoateDirToPos fun(self: Map, dir: integer, cx: integer, cy: integer, tx: integer, ty: integer): integer
---@field CreatMapGridList fun(): List<MapGridItem>
---@field IsWalkable fun(self: Map, x: integer, y: integer): boolean
---@field IsWalkable fun(self: Map, cell?: MapGridItem): boolean
---@field isMine fun(self: Map, x: integer, y: integer): boolean
---@field getAroundTile fun(self: Map, x: integer, y: integer, dir: integer, dist: integer): MapGridItem
---@field GetTargetGroundGrid fun(self: Map, len: integer, x: integer, y: integer): MapGridItem
---@field GetTargetRoundGrid fun(self: Map, len: integer, target: MapGridItem): boolean, List<MapGridItem>
---@field getAroundCanMineTile fun(self: Map, x: integer, y: integer, direction: integer, dist: integer): boolean, MapGridItem
---@field GetNearCanMoveLct fun(self: Map, x: integer, y: integer, radius: integer): MapGridItem
---@field AddBlock fun(self: Map, cell?: MapGridItem): boolean
---@field RemoveBlock fun(self: Map, cell?: MapGridItem)
---@field GetPath fun(self: Map, start: MapGridItem, target: MapGridItem): boolean, List<MapGridItem>
---@field SetMainCameraPos fun(self: Map, target: Transform, xOffset: number, yOffset: number, zOffset: number, lerp: number, smooth: boolean)
---@field SetMapPointItemPosition fun(self: Map, scaleX: number, scaleY: number, miniMapTH: integer, brinkW: number, brinkH: number, x: integer, y: integer, item: Transform, cell: MapGridItem)
Map = {}

---@class MapGrid
---@field Instance MapGrid
---@field Length integer
---@field Width integer
---@field Height integer
---@field OffsetX number
---@field OffsetZ number
---@field map_Id integer
---@field GetItem fun(self: MapGrid, x: integer, y: integer): MapGridItem
---@field GetItem fun(self: MapGrid, x: integer, y: integer): boolean, MapGridItem
---@field GetItem fun(self: MapGrid, key: integer): MapGridItem
---@field GetItem fun(self: MapGrid, world: Vector3): MapGridItem
---@field Vector3ToGrid fun(self: MapGrid, world: Vector3): Vector2
---@field tileToPixel fun(self: MapGrid, x: integer, y: integer): Vector2
---@field pixelToTile fun(self: MapGrid, px: integer, py: integer): MapGridItem
---@field GetNext fun(self: MapGrid, dir: integer, from?: MapGridItem): MapGridItem
---@field GetNextXY fun(self: MapGrid, dir: integer, from?: MapGridItem): integer, integer
---@field GetDirectionNextItem fun(self: MapGrid, dir: integer, from?: MapGridItem, step: integer): MapGridItem
---@field RestMapGrid fun(self: MapGrid, widthPixel: integer, heightPixel: integer, mapId: integer, mapBytes: string, heightBytes?: string)
---@field AddrBlock fun(self: MapGrid, cell?: MapGridItem): boolean
---@field RemoverBlock fun(self: MapGrid, cell?: MapGridItem, mask: MaskType)
---@field tileDistance fun(self: MapGrid, x1: integer, y1: integer, x2: integer, y2: integer): integer
---@field tileDistanceReal fun(self: MapGrid, x1: integer, y1: integer, x2: integer, y2: integer): number
---@field ResetUnwalkables fun(self: MapGrid)
---@field GetPath fun(self: MapGrid, start: Vector2, finish: Vector2): List<MapGridItem>
MapGrid = {}

---@class MapGridItem
---@field x integer
---@field y integer
---@field isSafe boolean
---@field mapId integer
---@field h number
---@field Type MaskType
---@field Value integer
---@field Position Vector3
---@field nodeIndex integer
---@field isInOpen boolean
---@field isInClose boolean
---@field CostG integer
---@field CostH integer
---@field PreviousNode MapGridItem
---@field CostF integer
---@field New fun(): MapGridItem
---@field New fun(mapId: integer, value: integer, x: integer, y: integer, position: Vector3): MapGridItem
---@field SwitchToType fun(value: integer): MaskType
---@field MapGridItemInit fun(self: MapGridItem, mapId: integer, value: integer, x: integer, y: integer, position: Vector3)
---@field TileDistance fun(self: MapGridItem, to: MapGridItem): integer
---@field IsInLine fun(self: MapGridItem, to: MapGridItem): boolean
---@field SkillLine fun(self: MapGridItem, to: MapGridItem, range: number, straight: boolean): boolean
---@field Distance fun(self: MapGridItem, to: MapGridItem): number
---@field PositionDistance fun(self: MapGridItem, t?: Transform): number
---@field SetPosition fun(self: MapGridItem, t?: Transform)
---@field UpdatePosition fun(self: MapGridItem, maxStep: number, t?: Transform)
---@field UpdatePushBackPosition fun(self: MapGridItem, passTime: number, totalTime: number, t?: Transform, next: MapGridItem)
---@field UpdateBeatBackPosition fun(self: MapGridItem, factor: number, t?: Transform)
---@field UpdateBeatBackAnim fun(self: MapGridItem, duration: number, t?: Transform, to: MapGridItem)
---@field GetGridKey fun(self: MapGridItem): number
---@field Reset fun(self: MapGridItem)
---@field Reset fun(self: MapGridItem, previous?: MapGridItem)
---@field Reset fun(self: MapGridItem, location: Vector2, previous?: MapGridItem)
MapGridItem = {}

---@class MapGridView : Component

---@class MapShow : Component

---@class MapShowMonsterGrid : Component

---@enum MaskType
MaskType = {
    ["Normal"] = 0,
    ["Player_Block"] = 1,
    ["Block"] = 2,
    ["Mine"] = 3,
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

---@class MeshBuilder
---@field vertices List<UIVertex>
---@field indices List<integer>

---@class MeshFile
---@field positions List<Vector3>
---@field normals List<Vector3>
---@field uvs List<Vector2>
---@field indices List<integer>

---@class MeshFilter : Component
---@field sharedMesh Mesh
MeshFilter = {}

---@class MeshModifier : UIComponent
---@field graphic Graphic
MeshModifier = {}

---@class MeshObjectEngine : Component

---@class MeshRenderer : Renderer
MeshRenderer = {}

---@class MiniMapCamera : Component

---@class MiniMapCamera1 : Component

---@class MobileUtility
---@field CallFunction fun(functionName: string, json?: string): string
---@field CallFunction1 fun(functionName: string, args?: List<any>): string
---@field GetInternetReachability fun(functionName: string): NetworkReachability
---@field VantorSDKRequestDynamicPermissions fun()
---@field GetChannel fun(): string
---@field HttpDnsGetIP fun(domain: string): string
---@field GetIMEIOrIDFA fun(): string
---@field GetCpuInfo fun(): string
---@field GetMobileName fun(): string
---@field GetsystemMemorySize fun(): integer
---@field GetOperatingSystem fun(): string
---@field GetEnvironmentTickCount fun(): integer
---@field GetOAIDFromVexo fun(): string
---@field GetPlatofrmID fun(): integer
---@field GetNotchScreenSize fun(): number
---@field CopyLuaFile fun(zipVersionFile: ZipVersionFile, item: ZipVersionFileObject, oldPath: string, newPath: string, bIsOverride: boolean, isLocal: boolean): boolean
---@field ReadByteFormStreampath fun(path: string): string
---@field UnZipFile fun(zipFile: string, newPath: string, bIsOverride: boolean)
---@field UnLZMA fun(zipFile: string, newPath: string, bIsOverride: boolean)
---@field InstallAPK fun(apkPath: string)
---@field installApp fun(path: string)
---@field GetAPPVersion fun(): string
---@field GetFilesDir fun(): string
---@field RestartApp fun()
---@field GetCNDHTTP fun(): string
---@field WriteSoFile fun(path: string, fileName: string)
---@field LoadSOFile fun(path: string)
---@field GetMaxMemory fun(): integer
---@field InitCatchException fun()
---@field SetAccount fun(account: string)
---@field GetAndroidSystemMemory fun(): integer
---@field GetAndroidRemianMemory fun(): integer
---@field GetMobileCarrier fun(): string
---@field GetNetworkType fun(): string
---@field Quit fun()
---@field CheckPermissionsNeedObtain fun()
---@field GetDeviceBrand fun(): string
---@field GetSafeInset fun(): string
---@field HWGetNotchSize fun(): integer
---@field MiuiGetNotchSize fun(): integer
---@field MZGetNotchSize fun(): integer
---@field HWHaveNotchInScreen fun(): boolean
---@field OppoHaveNotchInScreen fun(): boolean
---@field VivoHaveNotchInScreen fun(): boolean
---@field MiuiHaveNotchInScreen fun(): boolean
---@field MZHaveNotchInScreen fun(): boolean
---@field HttpDnsInit fun(appID: string, debug: boolean, timeout: integer)
---@field HttpDnsInit fun(appID: string, dnsid: integer, dnskey: string, debug: boolean, timeout: integer)
---@field HttpDnsSetOpenID fun(openID: string): boolean
---@field CopyFile fun(oldPath: string, newPath: string, bIsOverride: boolean)
---@field KRVUpdateInit fun(channel: string)
---@field KRVUpdateDestroy fun()
---@field KRVInitCustom fun()
---@field KRVDownloadCustom fun(url: string, apkName: string): boolean
---@field KRVGetCustomAPKPath fun(url: string): string
---@field CheckNeedUpdate fun()
---@field StartSaveUpdate fun(isUseKRV: boolean)
MobileUtility = {}

---@class ModelSystem : Component

---@class MotionTransform : Component
MotionTransform = {}

---@class MoveControllerClass : Component
---@field path List<MapGridItem>
---@field PathCount integer
---@field CurGrid MapGridItem
---@field NextGrid MapGridItem
---@field TargetGrid MapGridItem
---@field TeleportGrid MapGridItem
---@field IsKnocked boolean
---@field IsKnocking boolean
---@field useSmooth boolean
---@field CurDirection Direction
---@field NextDirection Direction
---@field RealityMoveDir Direction
---@field SetLuaTable fun(self: MoveControllerClass, table?: table, modelNode?: Transform)
---@field SetMoveSpeed fun(self: MoveControllerClass, normal: number, knocked: number)
---@field SetRunState fun(self: MoveControllerClass, running: boolean)
---@field SetIsCanEnterMoveState fun(self: MoveControllerClass, canEnterMove: boolean)
---@field SetUseSmooth fun(self: MoveControllerClass, smooth: boolean)
---@field SetGrid fun(self: MoveControllerClass, x: integer, y: integer)
---@field InstancePos fun(self: MoveControllerClass, x: integer, y: integer)
---@field SetTeleportGrid fun(self: MoveControllerClass, x: integer, y: integer)
---@field InsertPathPoint fun(self: MoveControllerClass, cell?: MapGridItem)
---@field InsertPathPoint fun(self: MoveControllerClass, x: integer, y: integer)
---@field ResetPath fun(self: MoveControllerClass)
---@field RemoveGrid fun(self: MoveControllerClass, index: integer)
---@field MoveingInsertPosition fun(self: MoveControllerClass, cell?: MapGridItem)
---@field SetOnNextStepPath fun(self: MoveControllerClass, next?: MapGridItem): boolean
---@field GetNearCanMoveLct fun(self: MoveControllerClass, target?: MapGridItem): boolean
---@field SetAutoPathStep fun(self: MoveControllerClass, target?: MapGridItem, overlap: boolean): boolean
---@field SetAutoPathStep fun(self: MoveControllerClass, x: integer, y: integer, overlap: boolean): boolean
---@field SetTargetPathStep fun(self: MoveControllerClass): boolean
---@field OnStartMove fun(self: MoveControllerClass, canEnterMove: boolean)
---@field MoveToNext fun(self: MoveControllerClass)
---@field StopMove fun(self: MoveControllerClass)
---@field FroceStopMove fun(self: MoveControllerClass)
---@field OnExitMove fun(self: MoveControllerClass)
---@field JoyMoveEvent fun(self: MoveControllerClass, dir: integer, run?: boolean)
---@field FindNextGrid fun(self: MoveControllerClass, joyStickDir: integer, run?: boolean)
---@field ChongzhuangMessage fun(self: MoveControllerClass, x: integer, y: integer): boolean
---@field BeChongzhuangMessage fun(self: MoveControllerClass, x: integer, y: integer): boolean
---@field SkillPosChangeMessage fun(self: MoveControllerClass, x: integer, y: integer)
---@field SetDirector fun(self: MoveControllerClass, dir: integer)
---@field SetAttackDirector fun(self: MoveControllerClass, target?: MapGridItem): boolean
---@field SetTalkNPCDirector fun(self: MoveControllerClass, target?: MapGridItem)
---@field PlayAnim fun(self: MoveControllerClass, seconds: number, name: string)
---@field ClearAnim fun(self: MoveControllerClass)
---@field AddBlock fun(self: MoveControllerClass)
---@field RemoveBlock fun(self: MoveControllerClass)
---@field GetCurDirection fun(self: MoveControllerClass): Direction
---@field IsEqualGrid fun(self: MoveControllerClass, x: integer, y: integer): boolean
---@field IsStandItem fun(self: MoveControllerClass, cell?: MapGridItem): boolean
---@field IsInLine fun(self: MoveControllerClass, target: MapGridItem): boolean
---@field TileDistance fun(self: MoveControllerClass, target?: MapGridItem): integer
---@field TileDistance fun(self: MoveControllerClass, x1: integer, y1: integer, x2: integer, y2: integer): integer
---@field TileDistanceEx fun(self: MoveControllerClass, x: integer, y: integer): integer
---@field Distance fun(self: MoveControllerClass, target?: MapGridItem): number
---@field Distance fun(self: MoveControllerClass, x: integer, y: integer): number
---@field GetGridKey fun(self: MoveControllerClass): number
---@field GetMoveEndInterval fun(self: MoveControllerClass): number
---@field SetMapPointItemPosition fun(self: MoveControllerClass, scaleX: number, scaleY: number, miniMapTH: integer, brinkW: number, brinkH: number, x: integer, y: integer, item: Transform)
MoveControllerClass = {}

---@class MyLuaClient : Component

---@class MyTextMesh : Component
---@field text string
---@field color Color
---@field mat Material
---@field isSay boolean
---@field maxLineNum integer
---@field lineSpaceing number
---@field alignment TextAlignment
---@field outlineWidth number
---@field size number
---@field characterSpacing number
---@field quality integer
---@field font1 Font
---@field fontStyle FontStyle
---@field Show fun(self: MyTextMesh, content?: string)
---@field SetColor fun(self: MyTextMesh, rgb_text: string)
---@field DOFade fun(self: MyTextMesh, endValue: number, duration: number): Tween
---@field GetTextMeshWidth fun(self: MyTextMesh): number
---@field GetTextMeshCurLineCount fun(self: MyTextMesh): number
MyTextMesh = {}

---@class Nanzhanshi_Anim : AnimationForwarder
Nanzhanshi_Anim = {}

---@class NetPacket
---@field length integer
---@field msgid integer
---@field sequence integer
---@field msgData string

---@enum NetworkReachability
NetworkReachability = {
    ["NotReachable"] = 0,
    ["CarrierNetwork"] = 1,
    ["LocalNetwork"] = 2,
}

---@class NightBackdrop : Graphic

---@class Nvzhanshi_Anim : AnimationForwarder
Nvzhanshi_Anim = {}

---@class Object
---@field id integer
Object = {}

---@class Orthogonality : Component
---@field UpdatePos fun(self: Orthogonality)
Orthogonality = {}

---@class OutletInfo
---@field Name string
---@field componentType Object
---@field Object SceneObject

---@class PacketDownLoadMgr : Component
---@field Instance PacketDownLoadMgr
---@field NeedDownCount integer
---@field allFileLength integer
---@field canDownLoad boolean
---@field curAllFile integer
---@field curNeed integer
---@field curNeedDown integer
---@field localVersionFile VersionTable
---@field StartDownLoad fun(self: PacketDownLoadMgr, d?: fun(), ver1: string, url: string, d1?: fun(), checkBig: boolean)
---@field GetLocalVersion fun(self: PacketDownLoadMgr, name?: string): VersionFileObject
---@field GetVersionFileObject fun(self: PacketDownLoadMgr, name?: string): VersionFileObject
---@field StartBGDL fun(self: PacketDownLoadMgr)
PacketDownLoadMgr = {}

---@class Padding
---@field left number
---@field right number
---@field top number
---@field bottom number

---@enum ParameterTest
ParameterTest = {
    ["Equal"] = 0,
    ["NotEqual"] = 1,
    ["Greater"] = 2,
    ["Less"] = 3,
}

---@class ParticleDelay : Component
ParticleDelay = {}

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

---@class PartucleSortLayer : Component
---@field renderers List<Renderer>
---@field particle List<ParticleSystem>
---@field layer integer
---@field SetSortingOrder fun(self: PartucleSortLayer, sortingOrder: integer)
PartucleSortLayer = {}

---@class PathRawImage : RawImage
---@field LoadTexture fun(self: PathRawImage, path: string)
PathRawImage = {}

---@class PersistentDataJson
---@field Instance PersistentDataJson
---@field SetData fun(self: PersistentDataJson, key: string, value: string)
---@field ReadData fun(self: PersistentDataJson, key: string): string
---@field RemoveData fun(self: PersistentDataJson, key: string)
PersistentDataJson = {}

---@class Piaoxue
---@field Instance Piaoxue
---@field LoadSprite fun(self: Piaoxue)
---@field GetBloodMesh fun(self: Piaoxue, text: string, color1: Color, color2: Color): Mesh
Piaoxue = {}

---@enum Placement
Placement = {
    ["TopLeft"] = 0,
    ["Top"] = 1,
    ["TopRight"] = 2,
    ["Left"] = 3,
    ["Center"] = 4,
    ["Right"] = 5,
    ["BottomLeft"] = 6,
    ["Bottom"] = 7,
    ["BottomRight"] = 8,
}

---@class PlayerHpSlider : Component
---@field allowFade boolean
---@field fadeDuration number
---@field slider_hp Image
---@field slider_fade Image
---@field slider_ng Image
---@field HP number
---@field NG number
PlayerHpSlider = {}

---@class PointData
---@field New fun(): PointData
PointData = {}

---@class PointDownEvent : Component
---@field OnPointerDownHandle fun(a: PointerData)
---@field OnPointerDown fun(self: PointDownEvent, eventData: PointerData)
PointDownEvent = {}

---@class PointLight : Component
---@field plight Light
PointLight = {}

---@class PointUpEvent : Component
---@field OnPointerUpHandle fun(a: PointerData)
---@field OnPointerUp fun(self: PointUpEvent, eventData: PointerData)
---@field ClearHandle fun(self: PointUpEvent)
PointUpEvent = {}

---@enum PointerButton
PointerButton = {
    ["Left"] = 0,
    ["Right"] = 1,
    ["Middle"] = 2,
}

---@class PointerData : EventData
---@field pointerId integer
---@field button PointerButton
---@field position Vector2
---@field delta Vector2
---@field pressPosition Vector2
---@field scrollDelta Vector2
---@field hovered SceneObject
---@field pressed SceneObject
---@field dragged SceneObject
---@field clicked SceneObject
---@field camera Camera
---@field pressCamera Camera
---@field dragging boolean
---@field useDragThreshold boolean
---@field clickCount integer
---@field New fun(): PointerData
PointerData = {}

---@class Random
---@field Seed fun(seed: integer)
---@field Integer fun(min: integer, maxExclusive: integer): integer
---@field Between fun(min: number, max: number): number
---@field InsideUnitSphere fun(): Vector3
Random = {}

---@enum RankType
RankType = {
    ["Horizontal"] = 0,
    ["Vertical"] = 1,
}

---@class RawImage : Graphic
---@field texture Texture
---@field uvRect Rect
RawImage = {}

---@class RectMask : UIComponent
RectMask = {}

---@class RectTransform : Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field offsetMin Vector2
---@field offsetMax Vector2
---@field anchoredPosition Vector2
---@field sizeDelta Vector2
---@field anchoredPosition3D Vector3
---@field size Vector2
---@field rect Rect
---@field Stretch fun(self: RectTransform)
---@field WorldCorners fun(self: RectTransform): List<Vector3>
---@field BoundsIn fun(self: RectTransform, space: Transform): Rect
---@field ScreenToLocal fun(self: RectTransform, point: Vector2, camera?: Camera): Vector2
---@field ContainsScreenPoint fun(self: RectTransform, point: Vector2, camera?: Camera): boolean
---@field AnchoredMoveTo fun(self: RectTransform, position: Vector2, seconds: number): Tween
---@field LayOutNow fun(self: RectTransform)
---@field WorldToScreen fun(point: Vector3, camera?: Camera): Vector2
RectTransform = {}

---@class ReflectionProbe : Component

---@class RenderQueueModifier : Component
RenderQueueModifier = {}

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

---@class RichLabel : Text
---@field sprites List<Sprite>
---@field linkCount integer
---@field CharacterAt fun(self: RichLabel, screenPoint: Vector2, camera?: Camera): integer
---@field LinkAt fun(self: RichLabel, screenPoint: Vector2, camera?: Camera): integer
---@field SpriteOf fun(self: RichLabel, character: integer): integer
---@field LinkId fun(self: RichLabel, link: integer): string
---@field LinkText fun(self: RichLabel, link: integer): string
RichLabel = {}

---@class RichTextInterface
---@field AddLinkOrSpriteClick fun(text?: RichLabel, onLinkClick?: function, onSpriteClick?: function)
RichTextInterface = {}

---@class RingList : CellList
---@field Init fun(self: RingList)
RingList = {}

---@class RowItem : CellGroup
---@field obj SceneObject
---@field childCount integer
---@field row_index integer
---@field items List<LoopScrollItem>
---@field ItemInitHandle fun(a: LoopScrollItem)
---@field ItemEnableHandle fun(a: LoopScrollItem)
---@field ItemReflashHandle fun(a: LoopScrollItem)
---@field ItemDisableHandle fun(a: LoopScrollItem)
RowItem = {}

---@class SDKAndroid : Component

---@class SDKRoot : HostObject
---@field Instance SDKRoot
---@field isAuditVersion boolean
---@field isDiifAccount boolean
---@field SetLuaTable fun(self: SDKRoot, table?: table)
---@field CallLuaFunc fun(self: SDKRoot, funcName: string, json: string)
---@field IsDebuger fun(self: SDKRoot): boolean
---@field Decrypt fun(self: SDKRoot, text: string): string
---@field Replace fun(self: SDKRoot, s: string, s1: string, s2: string): string
---@field CheakUpdate fun(self: SDKRoot, callBack?: fun())
---@field GetAppVersion fun(self: SDKRoot): string
---@field SDKPlatform fun(self: SDKRoot): integer
---@field Update fun(self: SDKRoot)
---@field RemoveListener fun(self: SDKRoot)
---@field Login fun(self: SDKRoot, channel?: string)
---@field AutoLogin fun(self: SDKRoot)
---@field Logout fun(self: SDKRoot)
---@field SetOpenId fun(self: SDKRoot, openid: string)
---@field PayCoin fun(self: SDKRoot, saveValue?: string, productId?: string, appExtends?: string, channelExtras?: string)
---@field ReportEventMessage fun(self: SDKRoot, jsonMsg?: string)
---@field QueryTree fun(self: SDKRoot, treeid: integer)
---@field QueryNotes fun(self: SDKRoot)
---@field OnQueryNotes fun(self: SDKRoot, content: string, code: integer)
---@field RoomMemberVoiceEventHandler fun(self: SDKRoot, roomName: string, member: integer, status: integer)
---@field Init fun(self: SDKRoot)
---@field StartLogin fun(self: SDKRoot)
---@field QueryUserInfo fun(self: SDKRoot)
---@field StartUpdate fun(self: SDKRoot, bFirstExtract: boolean, bGray: boolean, userId?: string, worldId?: string, type: integer, callback?: fun())
---@field QuaskInit fun(self: SDKRoot)
---@field QueryLeaf fun(self: SDKRoot, tree: integer, leafid: integer)
---@field AppUpdate fun(self: SDKRoot, bFirstExtract: boolean, bGray: boolean, userID?: string, worldId?: string)
---@field SourceUpdate fun(self: SDKRoot, bFirstExtract: boolean, bGray: boolean, userID?: string, worldId?: string)
---@field ContinueHollant fun(self: SDKRoot)
---@field QrCodeLogin fun(self: SDKRoot, mCurLoginChannel?: string)
---@field SwitchUser fun(self: SDKRoot, useLaunchUser: boolean)
---@field Logout fun(self: SDKRoot, channel?: string, subChannel?: string, channelOnly: boolean)
---@field ResetGuest fun(self: SDKRoot)
---@field LoginWithConfirmCode fun(self: SDKRoot, actionType: integer, confirmCode?: string, extraJson?: string)
---@field LoginUI fun(self: SDKRoot, extraJson?: string)
---@field CancleAccount fun(self: SDKRoot)
---@field LoginGame fun(self: SDKRoot, uid?: string, gid?: string, sid?: string)
---@field PlayLog fun(self: SDKRoot, openId?: string, gid?: string, sid?: string, roleId?: string, roleName?: string, level?: string)
---@field CreateRole fun(self: SDKRoot, openId?: string, gid?: string, sid?: string, roleId?: string, roleName?: string)
---@field RoleUpgrade fun(self: SDKRoot, openId?: string, sid?: string, level?: string)
---@field SubmitUserOnlineTime fun(self: SDKRoot, jsonMsg?: string)
---@field AddFriend fun(self: SDKRoot, title?: string, desc?: string, user?: string)
---@field QueryFriends fun(self: SDKRoot, type: integer, url?: string, channelid: integer, os: integer)
---@field Send_Message fun(self: SDKRoot, type: integer, title?: string, desc?: string, imagePath?: string, thumbPath?: string, mediaPath?: string, link?: string, user?: string, extraJson?: string, channel?: string)
---@field Share_Message fun(self: SDKRoot, type: integer, title?: string, desc?: string, imagePath?: string, thumbPath?: string, mediaPath?: string, link?: string, user?: string, extraJson?: string, channel?: string)
---@field CreateGroup fun(self: SDKRoot, unionID?: string, unionName?: string, roleName?: string, zoneID?: string, roleID?: string, extraJson?: string)
---@field JoinGroup fun(self: SDKRoot, unionID?: string, zoneID?: string, roleID?: string, groupID?: string, extraJson?: string)
---@field GetGroupState fun(self: SDKRoot, unionID?: string, zoneID?: string, extraJson?: string)
---@field GetGroupRelation fun(self: SDKRoot, targetID?: string, extraJson?: string)
---@field BindGroup fun(self: SDKRoot, unionID?: string, zoneID?: string, roleID?: string, groupID?: string, groupName?: string, extraJson?: string)
---@field GetGroupList fun(self: SDKRoot)
---@field UnbindGroup fun(self: SDKRoot, unionID?: string, unionName?: string, zoneID?: string, roleID?: string, extraJson?: string)
---@field RegisterPush fun(self: SDKRoot, channel?: string, account?: string)
---@field UnregisterPush fun(self: SDKRoot, channel?: string)
---@field SetTag fun(self: SDKRoot, channel?: string, tag?: string)
---@field DeleteTag fun(self: SDKRoot, channel?: string, tag?: string)
---@field AddLocalNotification fun(self: SDKRoot, channel?: string, localNotification?: string)
---@field ClearLocalNotifications fun(self: SDKRoot, channel?: string)
---@field VoiceInit fun(self: SDKRoot)
---@field SetMaxMessageLength fun(self: SDKRoot, msTime: integer)
---@field MemberVoiceEventHandler fun(self: SDKRoot, members: List<integer>, count: integer)
---@field PayItem fun(self: SDKRoot, buyGoodsUrl?: string)
---@field PayMonth fun(self: SDKRoot, serviceName?: string, productId?: string, autoPay: boolean, serviceCode?: string, type: integer, num: integer)
---@field InitTorvu fun(self: SDKRoot, idc?: string, env?: string, idcInfo?: string, zoneId?: string)
---@field GetInfo fun(self: SDKRoot, reqType?: string)
---@field GetGameCoupon fun(self: SDKRoot, url?: string)
---@field GetMyGameCoupon fun(self: SDKRoot, url?: string)
---@field SendGameCoupon fun(self: SDKRoot, url?: string, act_id?: string, coupon_id?: string, pre: integer)
---@field OpenUrl fun(self: SDKRoot, url?: string, screenType: integer, isFullScreen: boolean, isUseURLEcode: boolean, extraJson?: string, isBrowser: boolean)
---@field OpenQasCenter fun(self: SDKRoot, gameName?: string, campaignId?: string, areaId?: string, platformId?: string, partitionId?: string, roleId?: string, screenType: integer, extraJson?: string)
---@field LaunchWeb fun(self: SDKRoot)
---@field ReportSevoth fun(self: SDKRoot, serialNumber?: string)
---@field OpenSevothWebView fun(self: SDKRoot, jsonStr?: string)
---@field GetLoginRet fun(self: SDKRoot): string
---@field GetRegChannel fun(self: SDKRoot): string
---@field GetSelfIp fun(self: SDKRoot): string
---@field GetYuMing fun(self: SDKRoot): string
---@field GetQudao fun(self: SDKRoot): string
---@field GetPid fun(self: SDKRoot): string
---@field GetChannel fun(self: SDKRoot): string
---@field GetPlatformId fun(self: SDKRoot): integer
---@field IsAppInstalled fun(self: SDKRoot, name?: string): integer
---@field GetAppId fun(self: SDKRoot): string
---@field LoadNoticeData fun(self: SDKRoot, noticeGroup?: string, language?: string, region: integer, partition?: string, extra?: string): string
---@field GetEncodeUrl fun(self: SDKRoot, url?: string): string
---@field GetTorvuSDKVersion fun(self: SDKRoot): string
---@field GetAPTorvuBaseRequest fun(self: SDKRoot): string
---@field onLoginSuccess fun(self: SDKRoot, code: string)
---@field onLoginCancel fun(self: SDKRoot, code: string)
---@field onLoginError fun(self: SDKRoot, code: string)
---@field onLogout fun(self: SDKRoot, code: string)
---@field onPayComplete fun(self: SDKRoot, code: string)
---@field onPayError fun(self: SDKRoot, code: string)
---@field onUpdateStatus fun(self: SDKRoot, code: string)
SDKRoot = {}

---@class SDKTools
---@field HaveZorpApp fun(): boolean
---@field HaveMivoApp fun(): boolean
---@field IsZorpPrivilege fun(): boolean
---@field IsMivoPrivilege fun(): boolean
---@field IsWakeUpFromZorpCenter fun(): boolean
---@field IsWakeUpFromMivoCenter fun(): boolean
---@field CheckLogin fun(): string
---@field GetAccessToken fun(): string
---@field GetopenId fun(): string
---@field GetQWIXGameId fun(): string
---@field GetBaseLoginRet fun(): string
---@field GetLoginRet fun(): string
---@field GetQuasskUserDefineStr fun(): string
---@field HaveApplication fun(packName?: string): boolean
---@field GetPlatformId fun(): integer
---@field GetOS fun(): integer
---@field GetLoginChannel fun(): integer
---@field GetAppId fun(): string
---@field GetHollantLoginType fun(): integer
---@field IsEditor fun(): integer
---@field PostStepEvent fun(category?: string, stepId: integer, status: integer, code: integer, msg?: string, extraKey?: string, authorize: boolean, finish: boolean)
---@field IsRelease fun(): boolean
---@field SetRoleOpenId fun(text: string)
---@field HttpGet fun(url: string, timeOut: integer, callback?: fun(a: string, b: integer))
---@field EncodePemlor fun(jsonString: string, secret: string): string
---@field EncryptAES fun(toEncrypt: string, algorithmName: string): string
---@field DecryptAES fun(toDecrypt: string, algorithmName: string): string
---@field get_uft8 fun(unicodeString: string): string
---@field EncodeUrl fun(url: string): string
---@field DeCodeUrl fun(url: string): string
---@field GetResVersion fun(): string
---@field OpenOrCloseLogMode fun(): boolean
---@field OpenOrCloseLogMode_self fun()
---@field HasUserAuthorizedPermission fun(permission: string): boolean
---@field RequestUserPermission fun(permission: string)
SDKTools = {}

---@enum Sayer
Sayer = {
    ["QD"] = 0,
    ["Dev1"] = 1,
    ["Dev2"] = 2,
    ["Dev3"] = 3,
    ["Dev4"] = 4,
    ["PX"] = 5,
    ["Dev6"] = 6,
    ["Dev7"] = 7,
    ["Dev8"] = 8,
    ["Dev9"] = 9,
    ["Dev10"] = 10,
    ["Dev11"] = 11,
    ["Dev12"] = 12,
    ["Dev13"] = 13,
    ["Dev14"] = 14,
    ["Error"] = 15,
    ["Engine"] = 16,
}

---@class ScaleAdapte : CoverFitter

---@enum ScaleMode
ScaleMode = {
    ["Constant"] = 0,
    ["WithScreen"] = 1,
}

---@class SceneBoundsCheaker : Component

---@class SceneInfo

---@class SceneList : Component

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

---@class SceneObjectPoolLua
---@field AddFinish fun(self: SceneObjectPoolLua, luaTable?: table, funcName: string)
---@field PutObject fun(self: SceneObjectPoolLua)
---@field DeleteObject fun(self: SceneObjectPoolLua)
SceneObjectPoolLua = {}

---@class SceneTerrainWaterPainter : Component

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

---@class Screen
---@field width integer
---@field height integer
---@field orientation ScreenOrientation
---@field SetSize fun(width: integer, height: integer)
Screen = {}

---@class ScreenAdapter : UIComponent
---@field padding ScreenPadding
---@field horizitalOff integer
---@field adapters List<ScreenAdapter>
---@field SetOff fun(off: integer)
---@field SetPadding fun(left: integer, right: integer, top: integer, bottom: integer)
---@field OnOrientationChange fun()
---@field AdapteScreen fun(self: ScreenAdapter)
ScreenAdapter = {}

---@class ScreenBrightness
---@field className string
---@field New fun(): ScreenBrightness
---@field Init fun()
---@field SetScreenBrightness fun(value: number)
---@field AndroidCallback_setAppScreenBrightness fun(self: ScreenBrightness, str: string)
ScreenBrightness = {}

---@enum ScreenOrientation
ScreenOrientation = {
    ["Unknown"] = 0,
    ["Portrait"] = 1,
    ["PortraitUpsideDown"] = 2,
    ["LandscapeLeft"] = 3,
    ["LandscapeRight"] = 4,
    ["AutoRotation"] = 5,
}

---@class ScreenPadding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field New fun(): ScreenPadding
ScreenPadding = {}

---@class ScriptLoop : Component
---@field ResumeAfter fun(self: ScriptLoop, kind: WaitKind, seconds: number, resume?: fun())
---@field LogError fun(text: string)

---@class ScrollBar : TrackControl
---@field size number
ScrollBar = {}

---@enum ScrollMovement
ScrollMovement = {
    ["Free"] = 0,
    ["Elastic"] = 1,
    ["Clamped"] = 2,
}

---@class ScrollPage : Component
---@field smooting number
---@field sensitive number
---@field threshold number
---@field enable boolean
---@field marks ScrollPageMarkCS
---@field rect ScrollView
---@field cur_page integer
---@field SetPage fun(self: ScrollPage, toalPage: integer)
---@field ChangeToPage fun(self: ScrollPage, pageIndex: integer)
---@field ReSet fun(self: ScrollPage)
---@field SetHorizontalNormalizedPosition fun(self: ScrollPage, value: number)
---@field OnBeginDrag fun(self: ScrollPage, eventData: PointerData)
---@field OnEndDrag fun(self: ScrollPage, eventData: PointerData)
ScrollPage = {}

---@class ScrollPageMarkCS : UIComponent
---@field trans_bg RectTransform
---@field trans_mark RectTransform
---@field isShowOnePage boolean
---@field SetTotalPage fun(self: ScrollPageMarkCS, total_page: integer)
---@field ChangeToPage fun(self: ScrollPageMarkCS, page: integer)
ScrollPageMarkCS = {}

---@class ScrollPageView : ScrollView

---@class ScrollPageViewCell : UIBridingClass
---@field _index integer
---@field RectTransform RectTransform
ScrollPageViewCell = {}

---@class ScrollPageViewCellDoubleClick : ScrollPageViewCell
---@field triggerTime number
---@field OnPointerClick fun(self: ScrollPageViewCellDoubleClick, eventData: PointerData)
---@field OnSingleClick fun(self: ScrollPageViewCellDoubleClick)
---@field OnDoubleClick fun(self: ScrollPageViewCellDoubleClick)
---@field EnableClickEvent fun(self: ScrollPageViewCellDoubleClick)
---@field DisableClickEvent fun(self: ScrollPageViewCellDoubleClick)
---@field Update fun(self: ScrollPageViewCellDoubleClick)
ScrollPageViewCellDoubleClick = {}

---@class ScrollPageViewCellSingleClick : ScrollPageViewCell
---@field triggerTime number

---@class ScrollPageViewEditor : Component
---@field Init fun(self: ScrollPageViewEditor, luatablePath: string, controller?: table, count: integer)
---@field Init_2 fun(self: ScrollPageViewEditor, luatablePath: string, controller?: table, count: integer)
---@field SetCount fun(self: ScrollPageViewEditor, count: integer)
---@field ChangeCountNoReset fun(self: ScrollPageViewEditor, count: integer)
---@field RefreshShowAll fun(self: ScrollPageViewEditor)
---@field SetCellDisplay fun(self: ScrollPageViewEditor, isRebuild: boolean)
---@field ScrollToPage fun(self: ScrollPageViewEditor, pageIndex: integer, duration?: number)
---@field ScrollToIndex fun(self: ScrollPageViewEditor, index: integer, duration?: number)
---@field GetShownItemByIndexWithoutCheck fun(self: ScrollPageViewEditor, index: integer): table
ScrollPageViewEditor = {}

---@class ScrollView : UIComponent
---@field content RectTransform
---@field viewport RectTransform
---@field horizontal boolean
---@field vertical boolean
---@field horizontalBar ScrollBar
---@field verticalBar ScrollBar
---@field hideIdleBars boolean
---@field movement ScrollMovement
---@field springSeconds number
---@field inertia boolean
---@field speedKept number
---@field wheelStep number
---@field velocity Vector2
---@field dragging boolean
---@field normalizedPosition Vector2
---@field onValueChanged Event<fun(a: Vector2)>
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field StopMovement fun(self: ScrollView)
ScrollView = {}

---@class Scroller : VirtualList
---@field delegate ScrollerDelegate
---@field cellCreated Event<fun(a: ScrollerCell)>
---@field cellReused Event<fun(a: ScrollerCell)>
---@field ReloadData fun(self: Scroller, normalizedPosition: number)
---@field GetCellView fun(self: Scroller, template: ScrollerCell): ScrollerCell
Scroller = {}

---@class ScrollerCell : UIComponent
ScrollerCell = {}

---@class ScrollerDelegate : Component
---@field InitItem fun(self: ScrollerDelegate, cell: ScrollerCell)
---@field GetNumberOfCells fun(self: ScrollerDelegate, scroller?: Scroller): integer
---@field GetCellViewSize fun(self: ScrollerDelegate, scroller?: Scroller, dataIndex: integer): number
---@field GetCellView fun(self: ScrollerDelegate, scroller: Scroller, dataIndex: integer): ScrollerCell
ScrollerDelegate = {}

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

---@class ShaderAnim : Component
---@field lift_time number
---@field img Image
---@field IsStopAtLast boolean
---@field StartAnim fun(self: ShaderAnim, isstop: boolean)
---@field StopAnim fun(self: ShaderAnim)
ShaderAnim = {}

---@enum ShaderPropertyKind
ShaderPropertyKind = {
    ["Color"] = 0,
    ["Vector"] = 1,
    ["Float"] = 2,
    ["Range"] = 3,
    ["Texture"] = 4,
}

---@enum ShadowStyle
ShadowStyle = {
    ["None"] = 0,
    ["Shadow"] = 1,
    ["Outline"] = 2,
    ["Outline8"] = 3,
    ["Shadow3"] = 4,
}

---@class SingleClickGrid : TamrelGrid
---@field OnPointerClick fun(self: SingleClickGrid, eventData: PointerData)
SingleClickGrid = {}

---@class SizeAdapter : UIComponent

---@class SizeFitter : UIComponent
---@field horizontalFit FitMode
---@field verticalFit FitMode
SizeFitter = {}

---@class SkinnedMeshRenderer : Renderer
---@field sharedMesh Mesh
---@field bones List<Transform>
SkinnedMeshRenderer = {}

---@class Slider : TrackControl
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field fill RectTransform
Slider = {}

---@class SocketClient : Component
---@field SOCKET_EXCEPTION_EVENTID integer
---@field DebugMessageData boolean
---@field MissMessageFunc boolean
---@field New fun(table?: table): SocketClient
---@field Connect fun(self: SocketClient, serverNodeId: string, host: string, port: integer)
---@field ReConnect fun(self: SocketClient)
---@field Close fun(self: SocketClient)
---@field SendByLua fun(self: SocketClient, msgid: integer, seq: integer, body: string)
---@field AddEvent fun(self: SocketClient, msgid: integer, handler?: function)
SocketClient = {}

---@class SortOrderChange : Component
SortOrderChange = {}

---@enum SoundType
SoundType = {
    ["none"] = 0,
    ["open"] = 1,
    ["close"] = 2,
    ["cheakMark"] = 3,
    ["toggle"] = 4,
    ["confirm"] = 5,
    ["pop"] = 6,
    ["other1"] = 7,
    ["other2"] = 8,
    ["other3"] = 9,
}

---@class SpinScaleAdapte : CoverFitter

---@class Sprite : Asset
---@field texture Texture
---@field rect Rect
---@field pivot Vector2
---@field border Vector4
---@field New fun(texture: Texture, rect?: Rect): Sprite
Sprite = {}

---@class SpriteAnimController : FbxBridgingClass
---@field vector3s List<Vector3>
---@field meshFilter MeshFilter
---@field meshRenderer MeshRenderer
---@field animation2D Animation2dControl
---@field curAnimName string
---@field index integer
---@field SetAnimByName fun(self: SpriteAnimController, name: string, index: integer)
---@field SetAnimByName fun(self: SpriteAnimController, index: integer)
---@field GetAnimCount fun(self: SpriteAnimController, name: string, index: integer): integer
---@field GetAnimCount fun(self: SpriteAnimController, index: integer): integer
---@field SetShader fun(self: SpriteAnimController, shaderName: string)
---@field SetNodeOffset fun(self: SpriteAnimController)
---@field SetPartImageSprite fun(self: SpriteAnimController, image?: Component, spriteName: string, index: integer)
SpriteAnimController = {}

---@class SpriteAtlas : Asset
---@field GetSprite fun(self: SpriteAtlas, name: string): Sprite
SpriteAtlas = {}

---@class SpriteEffect : Component
---@field Play fun(self: SpriteEffect, finish?: fun())
---@field Pause fun(self: SpriteEffect)
---@field Clear fun(self: SpriteEffect)
SpriteEffect = {}

---@class SpriteEffectAnimController : SpriteAnimController
---@field a_Time number
---@field loopAnim boolean
---@field isPlayEnd boolean
---@field Speed boolean
---@field ChangeAnimationSpeed fun(self: SpriteEffectAnimController, sp: number)
SpriteEffectAnimController = {}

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

---@class StateSprites
---@field normal Sprite
---@field hovered Sprite
---@field pressed Sprite
---@field selected Sprite
---@field disabled Sprite

---@class StateTints
---@field normal Color
---@field hovered Color
---@field pressed Color
---@field selected Color
---@field disabled Color

---@class StencilMask : UIComponent
---@field showGraphic boolean
StencilMask = {}

---@class TRSpriteRenderComponent : Component
---@field useMaterialProperty boolean
---@field sprite Sprite
---@field spriteBack Sprite
---@field spriteFade Sprite
---@field color Color
---@field percent number
---@field Apply fun(self: TRSpriteRenderComponent)
---@field ApplyProperty fun(self: TRSpriteRenderComponent)
---@field InitOffset fun(self: TRSpriteRenderComponent)
---@field SetColor fun(self: TRSpriteRenderComponent, c: Color)
---@field SetPercent fun(self: TRSpriteRenderComponent, p: number)
TRSpriteRenderComponent = {}

---@class TamrelGrid : UIBridingClass
TamrelGrid = {}

---@class TamrelScrollList : ScrollerDelegate
---@field vScroller Scroller
---@field hScroller Scroller
---@field vCellViewPrefab ScrollerCell
---@field hCellViewPrefab ScrollerCell
---@field size number
---@field dataCount integer
---@field ItemInitHandle fun(a: ScrollerCell)
---@field ItemSelectedHandle fun(a: ScrollerCell)
---@field ItemReflashHandle fun(a: ScrollerCell)
---@field sizeHandle fun(a: integer): number
---@field ReSetScroll fun(self: TamrelScrollList, dataCount: integer, isBack: boolean)
TamrelScrollList = {}

---@class TamrelSprite : Image
TamrelSprite = {}

---@class TamrelSpriteRenderer : Component
---@field SetSprite fun(self: TamrelSpriteRenderer, abpath: string, spritename: string)
---@field SetLayer fun(self: TamrelSpriteRenderer, layer: integer)
---@field SetSize fun(self: TamrelSpriteRenderer, x: integer, y: integer)
TamrelSpriteRenderer = {}

---@class TamrelToggle : UIComponent
---@field id integer
---@field NormalColor Color
---@field HighlightedColor Color
---@field isOn boolean
---@field position fun(a: integer): boolean
---@field onValueChanged fun(a: boolean)
---@field m_Interactable boolean
---@field interactable boolean
---@field m_CheakMark Image
---@field cheakMark Image
---@field m_OnState SceneObject
---@field onState SceneObject
---@field m_OffState SceneObject
---@field offState SceneObject
---@field m_Group TamrelToggleGroup
---@field group TamrelToggleGroup
---@field m_Lable Text
---@field lable Text
---@field SetInitValue fun(self: TamrelToggle, value: boolean)
---@field OnPointerClick fun(self: TamrelToggle, eventData: PointerData)
TamrelToggle = {}

---@class TamrelToggleGroup : Component
---@field allowSwitchOff boolean
---@field RegisterToggle fun(self: TamrelToggleGroup, toggle: TamrelToggle)
---@field NotifyToggleOn fun(self: TamrelToggleGroup, toggle?: TamrelToggle)
---@field AnyTogglesOn fun(self: TamrelToggleGroup): boolean
---@field SetTogIsOn fun(self: TamrelToggleGroup, index: integer, isOn: boolean)
TamrelToggleGroup = {}

---@class TamrelToggle_TamrelTogglePosition
---@field New fun(callback?: function): function
TamrelToggle_TamrelTogglePosition = {}

---@class TargetFollow : UIComponent
---@field worldCamera Camera
---@field uiCamera Camera
---@field rect RectTransform
---@field height number
---@field target Transform
---@field SetTargetWorldPos fun(self: TargetFollow, pos: Vector3)
---@field Trace fun(self: TargetFollow)
TargetFollow = {}

---@class Text : Graphic
---@field text string
---@field font Font
---@field preferredWidth number
---@field preferredHeight number
---@field fontSize number
---@field fontStyle FontStyle
---@field alignment TextAlignment
---@field verticalAlignment VerticalAlignment
---@field lineSpacing number
---@field richText boolean
---@field wrap boolean
---@field truncate boolean
---@field SetText fun(self: Text, text?: string)
---@field GetLuaTable fun(self: Text): table
Text = {}

---@enum TextAlignment
TextAlignment = {
    ["Left"] = 0,
    ["Center"] = 1,
    ["Right"] = 2,
}

---@class TextMarks : Graphic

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
---@field ReadScreen fun(): Texture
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

---@class Toggle : ToggleBase
---@field graphic Graphic
---@field Nc_isOn boolean
---@field NoCallBackSet fun(self: Toggle, on: boolean)
Toggle = {}

---@class ToggleBase : Control
---@field isOn boolean
---@field group ToggleGroup
---@field toggleTransition ToggleTransition
---@field onValueChanged Event<fun(a: boolean)>
---@field Set fun(self: ToggleBase, on: boolean)
---@field Set fun(self: ToggleBase, on: boolean, sendCallback: boolean)
---@field OnPointerClick fun(self: ToggleBase, eventData: PointerData)
---@field OnSubmit fun(self: ToggleBase, eventData: EventData)
ToggleBase = {}

---@class ToggleEx : ToggleBase
---@field graphic List<Graphic>
---@field IsOn boolean
ToggleEx = {}

---@class ToggleGroup : Component
---@field allowSwitchOff boolean
---@field RegisterToggle fun(self: ToggleGroup, toggle: ToggleBase)
---@field UnregisterToggle fun(self: ToggleGroup, toggle: ToggleBase)
---@field NotifyToggleOn fun(self: ToggleGroup, toggle: ToggleBase)
---@field AnyTogglesOn fun(self: ToggleGroup): boolean
---@field ActiveToggles fun(self: ToggleGroup): List<ToggleBase>
---@field SetAllTogglesOff fun(self: ToggleGroup)
---@field SetTogIsOn fun(self: ToggleGroup, index: integer, isOn: boolean)
ToggleGroup = {}

---@class ToggleGroupEx : ToggleGroup
---@field m_Toggles List<ToggleBase>
ToggleGroupEx = {}

---@class ToggleState : Component
---@field name Text
---@field normalcolor Color
---@field selectcolor Color
---@field OnToggleClick fun(self: ToggleState, value: boolean)
ToggleState = {}

---@enum ToggleTransition
ToggleTransition = {
    ["None"] = 0,
    ["Fade"] = 1,
}

---@enum ToneMappingType
ToneMappingType = {
    ["ACES"] = 0,
    ["Reinhard"] = 1,
    ["Photographic"] = 2,
}

---@class Tool
---@field HtmlToRGBDic ColorDictionary
---@field ConvertDataTimeToInt fun(): integer
---@field GetLastTime fun(serverTime: integer): integer
---@field ServerLongToDataTime fun(longTime: integer): DateTime
---@field TickToFloat fun(tick: integer): number
---@field GetMiddlePosition fun(a: Vector3, b: Vector3, direction: Vector3, distance: number): Vector3
---@field CoverHtmlToRGB fun(h: string): Color
---@field ReplaceStringSpace fun(str: string): string
---@field fileToMD5 fun(fileName: string): string
---@field IsPointerOverUIObject fun(position: Vector3): boolean
Tool = {}

---@class Touch
---@field finger integer
---@field position Vector2
---@field delta Vector2
---@field phase TouchPhase

---@enum TouchPhase
TouchPhase = {
    ["Began"] = 0,
    ["Moved"] = 1,
    ["Still"] = 2,
    ["Ended"] = 3,
}

---@class TrackControl : Control
---@field direction TrackDirection
---@field handle RectTransform
---@field value number
---@field fraction number
---@field onValueChanged Event<fun(a: number)>
---@field SetValueSilently fun(self: TrackControl, value: number)
TrackControl = {}

---@enum TrackDirection
TrackDirection = {
    ["LeftToRight"] = 0,
    ["RightToLeft"] = 1,
    ["BottomToTop"] = 2,
    ["TopToBottom"] = 3,
}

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

---@enum Transition
Transition = {
    ["None"] = 0,
    ["Tint"] = 1,
    ["Sprite"] = 2,
}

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

---@class TweenDoScale : Component
TweenDoScale = {}

---@class TweenScale : Component
---@field endScale number
---@field duration number
---@field tw Tween
---@field OnPointerDown fun(self: TweenScale, eventData?: PointerData)
---@field OnPointerUp fun(self: TweenScale, eventData?: PointerData)
TweenScale = {}

---@class UIAgreement : Component

---@class UIBloom : Component
---@field adaptedLum number
---@field toneMappingType ToneMappingType
---@field bloomThreshold number
---@field bloomIntensity number
---@field knee number
---@field camera_ Camera
---@field postProcessShader Shader
---@field useLut boolean
---@field bloomLut Texture
---@field useFastMode boolean
---@field start boolean
---@field colorBuffer RenderTarget
---@field colorBuffer1 RenderTarget
UIBloom = {}

---@class UIBloomHQ : Component
---@field adaptedLum number
---@field toneMappingType ToneMappingType
---@field intensity1 number
---@field threshold1 number
---@field softKnee number
---@field clamp number
---@field diffusion number
---@field anamorphicRatio number
---@field color Color
---@field fastMode boolean
---@field shader Shader
---@field start boolean
---@field support boolean
---@field material Material
---@field colorBuffer RenderTarget
---@field colorBuffer1 RenderTarget
---@field downTexture List<RenderTarget>
---@field upTexture List<RenderTarget>
---@field _camera Camera
---@field CreateRenderTexture fun(self: UIBloomHQ)
---@field SetCameraLayer fun(self: UIBloomHQ, mask: integer)
---@field SetRawimage fun(self: UIBloomHQ, rawImage?: RawImage)
UIBloomHQ = {}

---@class UIBridgingChild : UIBridingClass
UIBridgingChild = {}

---@class UIBridgingWindow : UIBridingClass
---@field CreateChild fun(self: UIBridgingWindow)
---@field SetUIParent fun(self: UIBridgingWindow, tf?: Transform)
UIBridgingWindow = {}

---@class UIBridingClass : BridgingClass
UIBridingClass = {}

---@class UIButtonBindingEvent : BindingEvent
---@field upevent fun()
---@field downevent fun()
---@field OnPointerDown fun(self: UIButtonBindingEvent, eventData?: EventData)
---@field OnPointerUp fun(self: UIButtonBindingEvent, eventData?: EventData)
UIButtonBindingEvent = {}

---@class UIButtonBindingEvent_Downevent
---@field New fun(callback?: function): function
UIButtonBindingEvent_Downevent = {}

---@class UIButtonBindingEvent_Upevent
---@field New fun(callback?: function): function
UIButtonBindingEvent_Upevent = {}

---@class UIButtonDoubleClick : BindingEvent
---@field triggerTime number
---@field doubleFuncName string
---@field OnPointerClick fun(self: UIButtonDoubleClick, eventData: PointerData)
---@field OnSingleClick fun(self: UIButtonDoubleClick)
---@field OnDoubleClick fun(self: UIButtonDoubleClick)
UIButtonDoubleClick = {}

---@class UIButtonEventDataBindingEvent : BindingEvent

---@class UICanvasMatch : Component

---@class UICharSpriteAutoAnimation2D : UISpriteAutoAnimation2D
UICharSpriteAutoAnimation2D = {}

---@class UICharacterConfig : Component
---@field characterSkyColor Color
---@field characterEquatorColor Color
---@field characterGroundColor Color
---@field characterCubemap Texture
---@field intensityMultiplier number
---@field bounces integer
---@field ambientMode integer
---@field SetRenderSettings fun(self: UICharacterConfig)
UICharacterConfig = {}

---@class UIComponent : Component
---@field rectTransform RectTransform
UIComponent = {}

---@class UIDropDownBindingEvent : BindingEvent

---@class UIInputBindingEvent : Component

---@class UILinkTextBindingEvent : BindingEvent

---@class UILoading : Component
---@field SetProgress fun(titleStr?: string, contentStr?: string)
---@field SetActive fun(active: boolean)
UILoading = {}

---@class UILoadingTemp : Component
---@field bg_image PathRawImage
---@field tip SceneObject
---@field tip_content Text
---@field SetProgress fun(title: string, content: string, progress: number, showSlider: boolean)
---@field ShowTip fun(content: string, showCancel: boolean, callBack?: fun(), cancel?: fun())
---@field Clear fun()
---@field LoadObj fun()
---@field _SetProgress fun(self: UILoadingTemp, title: string, content: string, progress: number)
---@field _SetSliderActive fun(self: UILoadingTemp, active: boolean)
---@field OnConfirmClick fun(self: UILoadingTemp)
---@field OnCancelClick fun(self: UILoadingTemp)
---@field CloseTip fun(self: UILoadingTemp)
---@field OnSocketException fun(self: UILoadingTemp, errorCode: integer)
---@field OnBigButtonClick fun(self: UILoadingTemp)
UILoadingTemp = {}

---@class UILoading_Anim : AnimationForwarder
UILoading_Anim = {}

---@class UIMeshRenderer : Graphic
UIMeshRenderer = {}

---@class UIRendererOrder : Component
---@field ChangeOrder fun(self: UIRendererOrder)
UIRendererOrder = {}

---@class UIRoot : Component
---@field Instance UIRoot
UIRoot = {}

---@class UIShadow : MeshModifier
---@field m_Style ShadowStyle
---@field m_EffectColor Color
---@field m_UseGraphicAlpha boolean
---@field m_EffectDistance Vector2
UIShadow = {}

---@class UISpriteAnimation2D : Graphic
---@field SetMeshModelData fun(self: UISpriteAnimation2D, path?: string, luaTable?: table, isEffect?: boolean)
---@field SetAnimByName fun(self: UISpriteAnimation2D, name: string, index: integer)
---@field GetAnimCount fun(self: UISpriteAnimation2D, name: string, index?: integer): integer
UISpriteAnimation2D = {}

---@class UISpriteAutoAnimation2D : UISpriteAnimation2D
---@field cent boolean
---@field loop boolean
---@field curAnimTime number
---@field lifeTime number
---@field startTime number
---@field SetMeshModelData fun(self: UISpriteAutoAnimation2D, path?: string, isEffect: boolean, aniName?: string, loop: boolean, cent: boolean, speed: number, lifetime: number)
---@field PlayAnimByName fun(self: UISpriteAutoAnimation2D, name: string, loop: boolean)
UISpriteAutoAnimation2D = {}

---@class UIToggleBindingEvent : BindingEvent
UIToggleBindingEvent = {}

---@class UIVertex
---@field position Vector3
---@field color Color
---@field uv0 Vector2
---@field uv1 Vector2
---@field normal Vector3

---@class UIVertexOptimize : MeshModifier
UIVertexOptimize = {}

---@class UIVoiceBindingEvent : BindingEvent

---@enum UpdateKind
UpdateKind = {
    ["Normal"] = 0,
    ["Late"] = 1,
    ["Fixed"] = 2,
}

---@class V2
---@field x integer
---@field y integer
---@field New fun(x: integer, y: integer): V2
---@field ConvertToV2OneUse fun(v: Vector2): V2
V2 = {}

---@class VersionFileObject
---@field md5 string
---@field fileName string
---@field fileCount integer
---@field needFile boolean
---@field downVersion integer
---@field zipPosition integer
---@field zipCount integer
---@field zipFileName string
---@field zipFileMd5 string
---@field zipLoad boolean
---@field IsDownFinish boolean
VersionFileObject = {}

---@class VersionMap
---@field Count integer
---@field Keys List<string>
---@field New fun(): VersionMap
---@field Get fun(self: VersionMap, key: string): VersionFileObject
---@field Set fun(self: VersionMap, key: string, value?: VersionFileObject)
---@field ContainsKey fun(self: VersionMap, key: string): boolean
---@field Remove fun(self: VersionMap, key: string): boolean
---@field Clear fun(self: VersionMap)
VersionMap = {}

---@class VersionTable
---@field list VersionMap
---@field versionvalue integer
---@field checkVersion integer
---@field v string
---@field savePath string
---@field New fun(): VersionTable
---@field SaveFile fun(self: VersionTable)
---@field AddVersion fun(self: VersionTable, record?: VersionFileObject)
---@field AddDicObject fun(self: VersionTable, record?: VersionFileObject)
---@field GetObject fun(self: VersionTable, fileName: string): VersionFileObject
VersionTable = {}

---@class VertIndexAsUV1 : MeshModifier
---@field ModifyMesh fun(self: VertIndexAsUV1, mesh: MeshBuilder): MeshBuilder
VertIndexAsUV1 = {}

---@enum VerticalAlignment
VerticalAlignment = {
    ["Top"] = 0,
    ["Middle"] = 1,
    ["Bottom"] = 2,
}

---@class VerticalGrid : LoopGrid
---@field smooting number
---@field activeItems List<Lane>
---@field Init fun(self: VerticalGrid)
---@field ResetScroll fun(self: VerticalGrid, dataCount: integer)
---@field Reflash fun(self: VerticalGrid)
VerticalGrid = {}

---@class VerticalGridLoopScroll : VerticalGrid
---@field bottomBorder number
VerticalGridLoopScroll = {}

---@class VerticalGridLoopScroll2 : VerticalGrid
---@field BeginDragHandle fun()
---@field EndDragHandle fun()
---@field SetContentPos fun(self: VerticalGridLoopScroll2, row: integer)
---@field OnBeginDrag fun(self: VerticalGridLoopScroll2, eventData: PointerData)
---@field OnEndDrag fun(self: VerticalGridLoopScroll2, eventData: PointerData)
VerticalGridLoopScroll2 = {}

---@class VerticalLayout : LineLayout
VerticalLayout = {}

---@class VerticalLayoutInScene : Component

---@class VerticalLoopScrollNew : RingList
---@field ReSetScroll fun(self: VerticalLoopScrollNew, dataCount: integer)
VerticalLoopScrollNew = {}

---@class VerticalLoopScrollNew2 : RingList
---@field space number
---@field viewCount integer
---@field dataCount integer
---@field scrollRect ScrollView
---@field content RectTransform
---@field viewPort RectTransform
---@field template SceneObject
---@field itemCount integer
---@field itemLink LoopLink
---@field minIndex integer
---@field maxIndex integer
---@field lastPos number
---@field pos number
---@field upBorder number
---@field downBorder number
---@field itemWidth number
---@field itemHeight number
---@field left number
---@field right number
---@field top number
---@field bottom number
---@field ReSetScroll fun(self: VerticalLoopScrollNew2, dataCount: integer)
---@field SetContentPos fun(self: VerticalLoopScrollNew2, index: integer)
VerticalLoopScrollNew2 = {}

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

---@class ViewControler : Component

---@class VirtualList : UIComponent
---@field horizontal boolean
---@field spacing number
---@field paddingStart number
---@field paddingEnd number
---@field count integer
---@field shownCount integer
---@field firstShownIndex integer
---@field normalizedPosition number
---@field ShownItem fun(self: VirtualList, position: integer): SceneObject
---@field MoveToIndex fun(self: VirtualList, index: integer, offset: number)
---@field Refresh fun(self: VirtualList)
VirtualList = {}

---@class VoicePressEventTrigger : BindingEvent

---@enum WaitKind
WaitKind = {
    ["GameTime"] = 0,
    ["UnscaledTime"] = 1,
    ["FixedStep"] = 2,
    ["EndOfFrame"] = 3,
}

---@class WaterReflect : Component
WaterReflect = {}

---@enum Wrap
Wrap = {
    ["Clamp"] = 0,
    ["Repeat"] = 1,
    ["Mirror"] = 2,
}

---@class WrittenClip
---@field seconds number
---@field tracks List<WrittenTrack>

---@class WrittenTrack
---@field path string
---@field turns List<Vector3>

---@class ZipVersionFile
---@field versionV integer
---@field zipList List<ZipVersionFileObject>
---@field list1 List<ZipVersionFileObject>

---@class ZipVersionFileObject
---@field fileName string
---@field md5 string
---@field zipFileName string
---@field zipPosition integer
---@field zipCount integer

---@meta
-- What scripts have besides the registered classes of classes.lua.

---@alias Class table|string A class table or its name.

---True for nil and for anything destroyed.
---@param value any
---@return boolean
function IsNull(value) end

---A live view, counted from 0.
---@class List<T>: { [integer]: T }
---@field Count integer
---@field Add fun(self, value: any)
---@field Insert fun(self, index: integer, value: any)
---@field Remove fun(self, value: any): boolean
---@field RemoveAt fun(self, index: integer)
---@field Clear fun(self)
---@field IndexOf fun(self, value: any): integer
---@field Contains fun(self, value: any): boolean
---@field ToTable fun(self): any[]

---@class Event<T>
---@field AddListener fun(self, listener: function)
---@field RemoveListener fun(self, listener: function)
---@field RemoveAllListeners fun(self)

---@class Value
---@field New fun(...: number): any Fields that are left out are 0; alpha and a rotation's w are 1.
---@field Clone fun(self): any
---@field Unpack fun(self): ...
---@field Dot fun(a, b): number
---@field Lerp fun(a, b, t: number): any

---@class Vector2 : Value
---@field x number
---@field y number
---@field Length fun(self): number
---@field Distance fun(a, b): number
---@field Normalized fun(self): any
Vector2 = {}

---@class Vector3 : Vector2
---@field z number
---@field Cross fun(a: Vector3, b: Vector3): Vector3
Vector3 = {}

---@class Vector4 : Vector2
---@field z number
---@field w number
Vector4 = {}

---@class Quaternion : Value
---@field AngleAxis fun(degrees: number, axis: Vector3): Quaternion
---@field FromEuler fun(x: number, y: number, z: number): Quaternion
Quaternion = {}

---@class Color : Value
---@field r number
---@field g number
---@field b number
---@field a number
Color = {}

---@class Rect : Value
---@field x number
---@field y number
---@field width number
---@field height number
---@field Contains fun(self, point: Vector2): boolean
Rect = {}

---@class Routine
---@field Start fun(body: function, ...): thread Runs `body` up to its first wait.
---@field Wrap fun(body: function): function
---@field Stop fun(routine: thread)
Routine = {}

---@class Wait
---@field NextFrame fun()
---@field Seconds fun(seconds: number)
---@field UnscaledSeconds fun(seconds: number)
---@field FixedStep fun()
---@field EndOfFrame fun()
Wait = {}

-- Runs first, before the root table is made: what every other script takes for granted.
require("Common/Class")
require("Mgr/Screens")
require("Mgr/Sounds")

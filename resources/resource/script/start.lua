-- Runs once every system exists, before the first game state starts.

-- Called when the local player data is reset (every entry of the login).
function Lua_Reload_LocalPlayerData()
end

-- The unchecked counts of the adventure and exercise screens are written by
-- their windows; these hooks let the scripts refresh them first.
function Lua_AdventureProcedure_GetUncheckNum()
end

function Lua_ExerciseProcedure_GetUncheckNum()
end

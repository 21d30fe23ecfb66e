-- First script of the client: runs while the script system starts, before
-- the network, tables and windows exist. It defines what the native side
-- reads from the scripts by name.

-- Errors of script functions called from native code end here.
function __G__TRACKBACK__(msg)
    print("----------------------------------------")
    print("LUA ERROR: " .. tostring(msg) .. "\n")
    print(debug.traceback())
    print("----------------------------------------")
end

-- Event ids defined on the script side and read by name from native code.
_TYPED_EVENT_UPDATE_NET_DEBUGER_ = 10
_TYPED_EVENT_SHOW_EMAILWINDOW_ = 701
_TYPED_EVENT_SHOW_VANISHWINDOW_ = 702
_TYPED_EVENT_SHOW_PRESENTGIFTWINDOW_ = 703
_TYPED_EVENT_SHOW_UPDATETIPWINDOW_ = 704

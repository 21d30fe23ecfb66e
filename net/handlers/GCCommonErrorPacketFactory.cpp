/*
 * Handles SC20000: shows the error text in the form that the handler type selects, then hides the
 * waiting window.
 */
#include "HandlerSupport.h"
#include "LoginPacketFactories.h"
#include "PBMessage.pb.h"

void GCCommonErrorPacketFactory::Handle(const void* data, int length)
{
    SC20000 message;
    if (!handlers::ParsePayload(message, data, length, GetPacketType())) {
        return;
    }
    NetHost& host = GetNetHost();
    const std::string& text = message.errormsg();
    // Types 1 to 5 choose system text, a prompt window with argument "7" or "8", or an event whose
    // id is read from a script global. E.g. type 3 pushes the prompt event with "8" and then sets
    // the prompt text.
    switch (message.handlertype()) {
    case 1:
        host.PushEvent(kEventPopSysText, text, "0");
        break;
    case 2:
        host.PushEvent(kEventShowPromptWindow, "7");
        host.SetPromptMessage(text);
        break;
    case 3:
        host.PushEvent(kEventShowPromptWindow, "8");
        host.SetPromptMessage(text);
        break;
    case 4:
        host.PushEvent(host.GetScriptGlobalInt("_TYPED_EVENT_SHOW_SHOWMESSAGEWINDOW_"), "3", text);
        break;
    case 5:
        host.PushEvent(host.GetScriptGlobalInt("_TYPED_EVENT_SHOW_UPDATETIPWINDOW_"), "3", text);
        break;
    // Unknown types show nothing and also leave the waiting window as it is.
    default:
        return;
    }
    host.PushEvent(kEventHideWaitingWindow);
}

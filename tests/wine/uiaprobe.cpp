// A library that uiainject loads into the running Windows program, where it reads the program's
// UI Automation tree and records the events the program raises, as a screen reader would get
// them. Wine 8.0 has no UI Automation client, and its node functions read no further than a
// window's root, so the probe asks the program's own providers, in its process, on its GUI
// thread (Qt's providers are not thread-safe). It replaces only these functions of
// uiautomationcore.dll: UiaReturnRawElementProvider, to keep the root provider that a window
// answers WM_GETOBJECT with; UiaClientsAreListening, which says yes, as Windows does while a
// screen reader runs (Wine's says no, and Qt then raises nothing); and the UiaRaise* functions,
// which record what they are given.
//
// The probe answers one request a line on the named pipe \\.\pipe\bolmira-uia-PID, one line of
// JSON each:
//     windows            the program's visible top-level windows: [{"hwnd": N, "title": T}]
//     tree HWND          the window's elements in the order a screen reader walks them, each
//                        with its depth, name, control type, automation id, whether it is a
//                        dialog and whether it can be invoked
//     invoke HWND NAME   invokes the window's first element named NAME: {"invoked": true}
//     events             every event raised since the probe was loaded, in order
#include <initguid.h>

#include <uiaprobe.h>

#include <uiautomationclient.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr LONG rootObjectId = -25;

HMODULE self;
UINT probeMessage;
std::mutex eventsMutex;
std::vector<std::string> events;
IRawElementProviderSimple *returnedRoot;

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back();
    return result;
}

std::string quoted(const std::string &text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            result += ' ';
        else
            result += c;
    }
    return result + "\"";
}

// A variant's text, or its number, as JSON.
std::string json(const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR:
        return quoted(utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal))));
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    default:
        return "null";
    }
}

std::string property(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        return "null";
    std::string result = json(value);
    VariantClear(&value);
    return result;
}

std::string text(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::string result;
    if (SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR)
        result = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return result;
}

// The element that raised an event, as a screen reader learns of it.
std::string source(IRawElementProviderSimple *element)
{
    if (!element)
        return "\"name\": null, \"type\": null";
    return "\"name\": " + property(element, UIA_NamePropertyId)
            + ", \"type\": " + property(element, UIA_ControlTypePropertyId);
}

void record(const std::string &event)
{
    const std::lock_guard<std::mutex> lock(eventsMutex);
    events.push_back("{" + event + "}");
}

LRESULT WINAPI keepRoot(HWND, WPARAM, LPARAM, IRawElementProviderSimple *root)
{
    if (root)
        root->AddRef();
    if (returnedRoot)
        returnedRoot->Release();
    returnedRoot = root;
    return 0;
}

BOOL WINAPI listening()
{
    return TRUE;
}

HRESULT WINAPI raiseEvent(IRawElementProviderSimple *element, EVENTID id)
{
    record("\"kind\": \"event\", \"id\": " + std::to_string(id) + ", " + source(element));
    return S_OK;
}

HRESULT WINAPI raisePropertyChange(IRawElementProviderSimple *element, PROPERTYID id, VARIANT, VARIANT value)
{
    record("\"kind\": \"property\", \"id\": " + std::to_string(id) + ", \"value\": " + json(value) + ", "
           + source(element));
    return S_OK;
}

HRESULT WINAPI raiseStructureChange(IRawElementProviderSimple *element, int change, int *, int)
{
    record("\"kind\": \"structure\", \"id\": " + std::to_string(change) + ", " + source(element));
    return S_OK;
}

HRESULT WINAPI raiseNotification(IRawElementProviderSimple *element, int kind, int processing, BSTR shown, BSTR)
{
    record("\"kind\": \"notification\", \"id\": " + std::to_string(kind) + ", \"processing\": "
           + std::to_string(processing) + ", \"value\": " + quoted(utf8(shown)) + ", " + source(element));
    return S_OK;
}

// Makes the library's function `name` jump to `replacement`; a function that this Windows does
// not have (Wine 8.0 has no UiaRaiseNotificationEvent) is left out.
void redirect(HMODULE library, const char *name, const void *replacement)
{
    auto *target = reinterpret_cast<unsigned char *>(GetProcAddress(library, name));
    if (!target)
        return;
    // jmp [rip+0], then the address it jumps to.
    unsigned char jump[14] = {0xFF, 0x25};
    std::memcpy(jump + 6, &replacement, sizeof replacement);
    DWORD protection;
    VirtualProtect(target, sizeof jump, PAGE_EXECUTE_READWRITE, &protection);
    std::memcpy(target, jump, sizeof jump);
    VirtualProtect(target, sizeof jump, protection, &protection);
    FlushInstructionCache(GetCurrentProcess(), target, sizeof jump);
}

void redirectAutomation()
{
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    redirect(automation, "UiaReturnRawElementProvider", reinterpret_cast<const void *>(&keepRoot));
    redirect(automation, "UiaClientsAreListening", reinterpret_cast<const void *>(&listening));
    redirect(automation, "UiaRaiseAutomationEvent", reinterpret_cast<const void *>(&raiseEvent));
    redirect(automation, "UiaRaiseAutomationPropertyChangedEvent",
             reinterpret_cast<const void *>(&raisePropertyChange));
    redirect(automation, "UiaRaiseStructureChangedEvent", reinterpret_cast<const void *>(&raiseStructureChange));
    redirect(automation, "UiaRaiseNotificationEvent", reinterpret_cast<const void *>(&raiseNotification));
}

LRESULT CALLBACK onSentMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && sent->message == probeMessage)
        (*reinterpret_cast<const std::function<void()> *>(sent->lParam))();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs `job` on the thread of `window`, which is the GUI thread, and waits for it.
void onGuiThread(HWND window, const std::function<void()> &job)
{
    static DWORD hookedThread;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (thread != hookedThread) {
        SetWindowsHookExW(WH_CALLWNDPROC, onSentMessage, self, thread);
        hookedThread = thread;
    }
    SendMessageW(window, probeMessage, 0, reinterpret_cast<LPARAM>(&job));
}

// The window's root element, as the program answers a UI Automation client's first request.
IRawElementProviderFragment *root(HWND window)
{
    if (returnedRoot)
        returnedRoot->Release();
    returnedRoot = nullptr;
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(rootObjectId));
    IRawElementProviderFragment *fragment = nullptr;
    if (returnedRoot)
        returnedRoot->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void **>(&fragment));
    return fragment;
}

IInvokeProvider *invokePattern(IRawElementProviderSimple *element)
{
    IUnknown *pattern = nullptr;
    IInvokeProvider *invoke = nullptr;
    if (SUCCEEDED(element->GetPatternProvider(UIA_InvokePatternId, &pattern)) && pattern) {
        pattern->QueryInterface(IID_IInvokeProvider, reinterpret_cast<void **>(&invoke));
        pattern->Release();
    }
    return invoke;
}

// Calls `visit` on `fragment` and every element under it, depth first, until it returns true.
bool walk(IRawElementProviderFragment *fragment, int depth,
          const std::function<bool(IRawElementProviderSimple *, int)> &visit)
{
    IRawElementProviderSimple *element = nullptr;
    fragment->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void **>(&element));
    const bool done = element && visit(element, depth);
    if (element)
        element->Release();
    if (done)
        return true;
    IRawElementProviderFragment *child = nullptr;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        if (walk(child, depth + 1, visit)) {
            child->Release();
            return true;
        }
        IRawElementProviderFragment *next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
    return false;
}

std::string describe(IRawElementProviderSimple *element, int depth)
{
    IInvokeProvider *invoke = invokePattern(element);
    if (invoke)
        invoke->Release();
    return "{\"depth\": " + std::to_string(depth) + ", \"name\": " + property(element, UIA_NamePropertyId)
            + ", \"type\": " + property(element, UIA_ControlTypePropertyId)
            + ", \"id\": " + property(element, UIA_AutomationIdPropertyId) + ", \"dialog\": "
            + property(element, UIA_IsDialogPropertyId) + ", \"invoke\": " + (invoke ? "true" : "false") + "}";
}

// The tree as a list of elements in the order a screen reader walks it, each with its depth.
std::string tree(HWND window)
{
    std::string result = "[";
    onGuiThread(window, [&] {
        IRawElementProviderFragment *top = root(window);
        if (!top)
            return;
        walk(top, 0, [&](IRawElementProviderSimple *element, int depth) {
            result += (result.size() > 1 ? ", " : "") + describe(element, depth);
            return false;
        });
        top->Release();
    });
    return result + "]";
}

std::string invoke(HWND window, const std::string &name)
{
    bool invoked = false;
    onGuiThread(window, [&] {
        IRawElementProviderFragment *top = root(window);
        if (!top)
            return;
        walk(top, 0, [&](IRawElementProviderSimple *element, int) {
            if (text(element, UIA_NamePropertyId) != name)
                return false;
            if (IInvokeProvider *pattern = invokePattern(element)) {
                invoked = SUCCEEDED(pattern->Invoke());
                pattern->Release();
            }
            return true;
        });
        top->Release();
    });
    return std::string("{\"invoked\": ") + (invoked ? "true" : "false") + "}";
}

BOOL CALLBACK addWindow(HWND window, LPARAM list)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window))
        return TRUE;
    wchar_t title[256];
    const int length = InternalGetWindowText(window, title, 256);
    auto &result = *reinterpret_cast<std::string *>(list);
    result += (result.size() > 1 ? ", " : "");
    result += "{\"hwnd\": " + std::to_string(reinterpret_cast<uintptr_t>(window))
            + ", \"title\": " + quoted(utf8(title, length)) + "}";
    return TRUE;
}

std::string windows()
{
    std::string result = "[";
    EnumWindows(addWindow, reinterpret_cast<LPARAM>(&result));
    return result + "]";
}

std::string recorded()
{
    const std::lock_guard<std::mutex> lock(eventsMutex);
    std::string result = "[";
    for (const std::string &event : events)
        result += (result.size() > 1 ? ", " : "") + event;
    return result + "]";
}

std::string answer(const std::string &request)
{
    const size_t verbEnd = request.find(' ');
    const std::string verb = request.substr(0, verbEnd);
    if (verb == "windows")
        return windows();
    if (verb == "events")
        return recorded();
    // A window's handle follows the verb; anything else is no request, which must not end the program.
    const std::string handle = verbEnd == std::string::npos ? std::string() : request.substr(verbEnd + 1);
    if (handle.empty() || handle[0] < '0' || handle[0] > '9')
        return "{\"error\": \"unknown request\"}";
    size_t nameStart = 0;
    const auto window = reinterpret_cast<HWND>(std::stoull(handle, &nameStart));
    if (!IsWindow(window))
        return "{\"error\": \"no such window\"}";
    if (verb == "tree")
        return tree(window);
    if (verb == "invoke" && verbEnd + 2 + nameStart <= request.size())
        return invoke(window, request.substr(verbEnd + 2 + nameStart));
    return "{\"error\": \"unknown request\"}";
}

bool readLine(HANDLE pipe, std::string &line)
{
    line.clear();
    char c;
    DWORD read = 0;
    while (ReadFile(pipe, &c, 1, &read, nullptr) && read == 1) {
        if (c == '\n')
            return true;
        if (c != '\r')
            line += c;
    }
    return false;
}

DWORD WINAPI serve(void *)
{
    redirectAutomation();
    const std::wstring name = L"\\\\.\\pipe\\bolmira-uia-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 1 << 16, 1 << 16, 0,
                                   nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        return 1;
    ConnectNamedPipe(pipe, nullptr);
    std::string request;
    while (readLine(pipe, request)) {
        const std::string reply = answer(request) + "\n";
        DWORD written = 0;
        WriteFile(pipe, reply.data(), static_cast<DWORD>(reply.size()), &written, nullptr);
    }
    CloseHandle(pipe);
    return 0;
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void *)
{
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        probeMessage = RegisterWindowMessageW(L"BolmiraUiaProbe");
        // The loader lock is held here; the thread starts once the library is loaded.
        if (HANDLE thread = CreateThread(nullptr, 0, serve, nullptr, 0, nullptr))
            CloseHandle(thread);
    }
    return TRUE;
}

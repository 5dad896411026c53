// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and pointer for a headless KWin on Wayland, through KWin's own fake-input protocol (what KDE
// Connect uses to be a remote keyboard and mouse): KWin takes the events as those of a device of its
// own, so its shortcuts, screen edges and focus rules see them as they would a real keyboard and
// mouse. KWin offers the protocol to any client only when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS.
// Usage: fake_input STEP...   STEP: key:COMBO (super, alt+Tab, ctrl+alt+t), type:TEXT (lower-case
// letters and digits), moveto:X,Y, click, dblclick, corner (the pointer pushed into the top-left corner).
#include "fake-input-client-protocol.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <wayland-client.h>

namespace {

constexpr uint32_t buttonLeft = 0x110;
constexpr uint32_t pressed = 1, released = 0;

org_kde_kwin_fake_input* fake = nullptr;
wl_display* display = nullptr;

void announce(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}
void withdraw(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener{announce, withdraw};

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Sent and handled by the compositor before the next step.
void flush() {
    wl_display_roundtrip(display);
}

// Linux input event codes (linux/input-event-codes.h), as a keyboard sends them.
std::map<std::string, uint32_t> keyCodes() {
    std::map<std::string, uint32_t> codes{{"super", 125}, {"alt", 56},       {"ctrl", 29},   {"shift", 42}, {"tab", 15},
                                          {"escape", 1},  {"backspace", 14}, {"return", 28}, {"space", 57}};
    for (int i = 1; i <= 10; ++i)
        codes["f" + std::to_string(i)] = uint32_t(58 + i);
    const std::pair<const char*, uint32_t> rows[] = {
        {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890", 2}};
    for (const auto& [row, first] : rows)
        for (size_t i = 0; row[i]; ++i)
            codes[std::string(1, row[i])] = first + uint32_t(i);
    return codes;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool combo(const std::string& keys) {
    static const std::map<std::string, uint32_t> codes = keyCodes();
    std::vector<uint32_t> held;
    std::stringstream parts(keys);
    for (std::string key; std::getline(parts, key, '+');) {
        const auto code = codes.find(lower(key));
        if (code == codes.end()) {
            std::fprintf(stderr, "fake_input: no key \"%s\"\n", key.c_str());
            return false;
        }
        held.push_back(code->second);
    }
    for (uint32_t code : held) {
        org_kde_kwin_fake_input_keyboard_key(fake, code, pressed);
        flush();
        pause(30);
    }
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        org_kde_kwin_fake_input_keyboard_key(fake, *it, released);
        flush();
        pause(30);
    }
    return true;
}

void click() {
    org_kde_kwin_fake_input_button(fake, buttonLeft, pressed);
    flush();
    pause(50);
    org_kde_kwin_fake_input_button(fake, buttonLeft, released);
    flush();
}

void moveTo(double x, double y) {
    org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x), wl_fixed_from_double(y));
    flush();
}

bool step(const std::string& step) {
    const std::string kind = step.substr(0, step.find(':'));
    const std::string arg = step.find(':') == std::string::npos ? "" : step.substr(step.find(':') + 1);
    if (kind == "key")
        return combo(arg);
    if (kind == "type") {
        for (char c : arg) {
            if (!combo(std::string(1, c)))
                return false;
            pause(80);
        }
        return true;
    }
    if (kind == "moveto") {
        double x = 0, y = 0;
        if (std::sscanf(arg.c_str(), "%lf,%lf", &x, &y) != 2)
            return false;
        moveTo(x, y);
        return true;
    }
    if (kind == "click" || kind == "dblclick") {
        click();
        if (kind == "dblclick") {
            pause(120);
            click();
        }
        return true;
    }
    if (kind == "corner") {
        // A hand pushing into the corner: relative moves, which go on pressing against the edge.
        moveTo(300, 300);
        pause(100);
        for (int i = 0; i < 60; ++i) {
            org_kde_kwin_fake_input_pointer_motion(fake, wl_fixed_from_int(-15), wl_fixed_from_int(-15));
            flush();
            pause(10);
        }
        // KWin pushes the pointer back from an edge it is not yet willing to fire; a hand pushes again.
        for (int i = 0; i < 6; ++i) {
            pause(200);
            moveTo(3, 3);
            moveTo(0, 0);
        }
        return true;
    }
    std::fprintf(stderr, "fake_input: unknown step %s\n", step.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "fake_input: no Wayland display\n");
        return 2;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fake) {
        std::fprintf(stderr, "fake_input: the compositor offers no org_kde_kwin_fake_input (version 4)\n");
        return 3;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Pipkin's Classroom tests", "the desktop tests' keyboard and mouse");
    flush();
    // KWin adds the new input device a moment after the request; what is sent before that is lost.
    pause(200);
    int status = 0;
    for (int i = 1; i < argc && status == 0; ++i) {
        if (!step(argv[i]))
            status = 1;
        pause(50);
    }
    pause(200);
    wl_display_disconnect(display);
    return status;
}

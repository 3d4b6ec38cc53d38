/*
 * Asks the session bus whether assistive technology is in use, over a connection opened for this
 * one question and closed again. The answer is yes only when org.a11y.Bus has an owner and one of
 * its two status properties is true; every failure on the way counts as no.
 */
#include "platform/access/AccessBus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <string>

#include "platform/SessionBus.h"

namespace a11y {

namespace {

constexpr int replyTimeoutMs = 1000;

bool statusProperty(DBusConnection* bus, const char* property) {
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.freedesktop.DBus.Properties", "Get");
    if (!call) return false;
    const char* interface = "org.a11y.Status";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                             DBUS_TYPE_INVALID);
    // Blocks for at most replyTimeoutMs; an error or a timeout gives null.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, replyTimeoutMs, nullptr);
    dbus_message_unref(call);
    if (!reply) return false;
    bool on = false;
    DBusMessageIter it;
    DBusMessageIter variant;
    if (dbus_message_iter_init(reply, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&it, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t value = FALSE;
            dbus_message_iter_get_basic(&variant, &value);
            on = value != FALSE;
        }
    }
    dbus_message_unref(reply);
    return on;
}

}  // namespace

bool accessibilityWanted() {
    if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string(off) == "1") return false;
    const std::string address = sessionBusAddress();
    if (address.empty()) return false;
    // Private, because a shared connection must not be closed by one of its users.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), nullptr);
    if (!bus) return false;
    bool wanted = false;
    // The bus accepts no other call before this registration.
    if (dbus_bus_register(bus, nullptr)) {
        // The owner is checked first, since a method call to an unowned name could make the bus
        // start that service.
        wanted = dbus_bus_name_has_owner(bus, "org.a11y.Bus", nullptr) &&
                 (statusProperty(bus, "IsEnabled") || statusProperty(bus, "ScreenReaderEnabled"));
    }
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return wanted;
}

}  // namespace a11y

// A private D-Bus daemon and a stand-in for the desktop's notification service on it, for tests of reminders.
#pragma once

#include <gio/gio.h>

#include <mutex>
#include <string>
#include <vector>

/// A D-Bus daemon of the test's own, which stands in for the session's.
class PrivateBus {
public:
    // The member initializer has made the bus object by now. Bringing it up starts the daemon and
    // points the session bus address in the environment at it, so code that connects to the
    // session bus afterwards lands here.
    PrivateBus() { g_test_dbus_up(bus); }
    ~PrivateBus() {
        g_test_dbus_down(bus);
        g_object_unref(bus);
    }

    GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
};

/// Answers as the desktop's notification service, on GIO's own thread.
class NotificationService {
public:
    explicit NotificationService(const PrivateBus& on) {
        // The bus flag makes GIO greet the daemon and get a unique name, without which no name
        // could be requested.
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        connection = g_dbus_connection_new_for_address_sync(g_test_dbus_get_bus_address(on.bus), flags, nullptr,
                                                            nullptr, nullptr);
        // The filter goes in before the name is requested, so no call sent to that name can arrive
        // unrecorded.
        g_dbus_connection_add_filter(connection, &OnMessage, this, nullptr);
        g_variant_unref(g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "RequestName",
                                                    g_variant_new("(su)", "org.freedesktop.Notifications", 0u), nullptr,
                                                    G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr));
    }
    ~NotificationService() {
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }

    // Returns a copy made under the lock, because the filter may be adding a call on GIO's thread.
    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex);
        return calls;
    }

private:
    // Returning the message passes it on. Returning null ends its way here, and the filter must
    // then release it itself.
    static GDBusMessage* OnMessage(GDBusConnection* connection, GDBusMessage* message, gboolean incoming, void* self) {
        if (!incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL) return message;
        auto& service = *static_cast<NotificationService*>(self);
        const std::lock_guard lock(service.mutex);
        GVariant* arguments = g_dbus_message_get_body(message);
        // The argument types of Notify, in which children 3 and 4 are the title and the text. Both
        // are borrowed from the message, so they are copied before it is released.
        if (g_variant_is_of_type(arguments, G_VARIANT_TYPE("(susssasa{sv}i)"))) {
            const char *title = nullptr, *text = nullptr;
            g_variant_get_child(arguments, 3, "&s", &title);
            g_variant_get_child(arguments, 4, "&s", &text);
            service.calls.push_back(std::string(title) + ": " + text);
            g_autoptr(GDBusMessage) reply = g_dbus_message_new_method_reply(message);
            // The id is the number of calls recorded so far, this one included, so it is never 0.
            g_dbus_message_set_body(reply, g_variant_new("(u)", static_cast<guint32>(service.calls.size())));
            g_dbus_connection_send_message(connection, reply, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
        } else {
            // Anything else is kept as its name and arguments, for example
            // "CloseNotification(1,)".
            g_autofree char* printed = g_variant_print(arguments, false);
            service.calls.push_back(std::string(g_dbus_message_get_member(message)) + printed);
        }
        g_object_unref(message);
        return nullptr;
    }

    GDBusConnection* connection = nullptr;
    std::mutex mutex;
    std::vector<std::string> calls;
};

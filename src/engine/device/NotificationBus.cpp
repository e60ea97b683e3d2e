/*
 * Sends notifications to the desktop's service over a private connection to the session bus,
 * opened by the first call that needs it and closed by the destructor. Posting waits for the
 * reply, because that carries the id and the sender that a later withdrawal needs. Withdrawing
 * only queues its message.
 */
#include "engine/device/NotificationBus.h"

#include <gio/gio.h>

#include "engine/base/Log.h"
#include "engine/device/Config.h"

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";  // also the interface's name
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr int kReplyPatienceMilliseconds = 3000;
constexpr int kServiceChoosesExpiry = -1;

}  // namespace

NotificationBus::~NotificationBus() {
    if (!connection) return;
    // `Withdraw` leaves its message in the send queue, so closing without this flush could lose
    // it.
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
}

bool NotificationBus::Connect() {
    if (connection) return true;
    g_autoptr(GError) error = nullptr;
    g_autofree char* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (address) {
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a set of flags
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        // This is not the shared connection that `g_bus_get_sync` gives, so the destructor may
        // close it. A failure leaves `connection` null, and the next call tries again.
        connection = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, &error);
    }
    if (!connection) LogWarning(fmt::format("No notification service: {}", error->message));
    return connection != nullptr;
}

std::optional<PostedNotification> NotificationBus::Post(const Config& config, const Notification& notification) {
    if (!Connect()) return std::nullopt;

    // A desktop notification must have a summary, so the app's name stands in for a missing title.
    const std::string& summary = notification.title.empty() ? config.productName : notification.title;
    g_autofree char* body = g_markup_escape_text(notification.text.c_str(), -1);
    GVariant* hints = g_variant_new_parsed("{'desktop-entry': <%s>}", config.identifier.c_str());
    g_autoptr(GDBusMessage) call = g_dbus_message_new_method_call(kService, kObject, kService, "Notify");
    // The 0u means that no earlier notification is replaced, and the null gives an empty list of
    // actions. The new value takes over the floating `hints`.
    g_dbus_message_set_body(call,
                            g_variant_new("(susssas@a{sv}i)", config.productName.c_str(), 0u, config.identifier.c_str(),
                                          summary.c_str(), body, nullptr, hints, kServiceChoosesExpiry));

    g_autoptr(GError) error = nullptr;
    g_autoptr(GDBusMessage) reply = g_dbus_connection_send_message_with_reply_sync(
        connection, call, G_DBUS_SEND_MESSAGE_FLAGS_NONE, kReplyPatienceMilliseconds, nullptr, nullptr, &error);
    // A timeout gives no reply, while a refusal gives a reply that holds an error. Both leave
    // `error` set for the log.
    if (!reply || g_dbus_message_to_gerror(reply, &error)) {
        LogWarning(fmt::format("No notification service: {}", error->message));
        return std::nullopt;
    }

    // The call went to a well-known name, but the reply's sender is the unique name, such as
    // ":1.42", of the connection that answered.
    PostedNotification posted{g_dbus_connection_get_guid(connection), g_dbus_message_get_sender(reply)};
    GVariant* answer = g_dbus_message_get_body(reply);
    if (answer && g_variant_is_of_type(answer, G_VARIANT_TYPE("(u)"))) g_variant_get(answer, "(u)", &posted.id);
    return posted;
}

void NotificationBus::Withdraw(const PostedNotification& posted) {
    if (!Connect() || posted.bus != g_dbus_connection_get_guid(connection)) return;
    // A unique name is not reused while the bus lives, so if the service has restarted since, the
    // message reaches no one.
    if (!g_dbus_is_unique_name(posted.service.c_str())) return;
    g_autoptr(GDBusMessage) call =
        g_dbus_message_new_method_call(posted.service.c_str(), kObject, kService, "CloseNotification");
    g_dbus_message_set_body(call, g_variant_new("(u)", posted.id));
    g_dbus_message_set_flags(call, G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED);
    g_dbus_connection_send_message(connection, call, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
}

}  // namespace engine

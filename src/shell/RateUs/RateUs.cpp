/*
 * Keeps a score in the preferences and, once it is high enough, puts a review request on screen.
 * One service registers itself on its first start, and the two small Quillo components look it up
 * and ask. Control then runs from the threshold test to the spacing test, the stored state is
 * reset, and the configured store decides between the device's review flow and an alert. The
 * alert's texts come from language tables, each loaded on first use.
 */
#include "shell/RateUs/RateUs.h"

#include <charconv>
#include <cmath>

#include "core/AppUtils/LanguageTables.h"
#include "core/NativeBindings/MyNativeBindings.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"

using namespace engine;
using OVToolkitUtilities::NativeBindings::MyNativeBindings;

ENGINE_COMPONENT(CoreUtils::RateUs, "RateUs");
ENGINE_COMPONENT(Quillo::RateUsController, "RateUsController");
ENGINE_COMPONENT(Quillo::RateUsInvoker, "RateUsInvoker");

namespace {

// Both askers at the end pass these same limits, the second one counted from a score that was set
// back to zero.
constexpr int kFirstScore = 2;
constexpr int kRepeatedScore = 20;

Global<Ref<CoreUtils::RateUs>> registered;

// The search goes on behind the inserted text, so a replacement that holds the character itself
// cannot loop: "Rate #" with "C#" is found at 5, becomes "Rate C#" and resumes at 7.
std::string ReplaceAll(std::string text, char what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, 1, with);
    }
    return text;
}

}  // namespace

namespace CoreUtils {

void RateUs::Describe(Fields<RateUs>& fields) {
    fields.Action("IncreamentScore", &RateUs::IncreamentScore);
    fields.Action("RequestReviewAndroid", &RateUs::RequestReviewAndroid);
}

Ref<RateUs> RateUs::instance() {
    return *registered;
}

void RateUs::OnStart() {
    // Start-up makes one on every pass through the first scene; only the first becomes the service.
    if (*registered) return;
    *registered = Ref<RateUs>(this);
    // Copies that returned above are not kept, so they do not pile up from scene to scene.
    object().KeepAcrossScenes();
}

int RateUs::GetScore() const {
    return Prefs::Get().GetInt(RateUsDialoguePreferencesKey_Score, 0);
}
void RateUs::SetScore(int score) {
    Prefs::Get().SetInt(RateUsDialoguePreferencesKey_Score, score);
}
void RateUs::IncreamentScore(int increment) {
    SetScore(GetScore() + increment);
}
void RateUs::SetRated(bool rated) {
    Prefs::Get().SetInt(RateUsDialoguePreferencesKey_Rated, rated ? 1 : 0);
}

// A missing key and a stored value other than 1 both read as false.
bool RateUs::GetRated() const {
    const Prefs& prefs = Prefs::Get();
    return prefs.Has(RateUsDialoguePreferencesKey_Rated) && prefs.GetInt(RateUsDialoguePreferencesKey_Rated) == 1;
}

// With the limits 2 and 20, a score of 2 passes while the flag is clear; once it is set, 19 fails
// and 20 passes. If the spacing test then refuses, the score stays as it is, so the next ask tries
// again.
void RateUs::ShowIfNeeded(int firstScore, int repeatedScore) {
    const int threshold = GetRated() ? repeatedScore : firstScore;
    if (GetScore() >= threshold) ShowRateUsPopup(true);
}

void RateUs::ShowRateUsPopup(bool isCounter) {
    Prefs& prefs = Prefs::Get();
    const auto now = static_cast<int64_t>(std::floor(Clock::Get().WallTime()));
    // Zero stands for no earlier prompt: the difference below is then the whole wall time.
    int64_t last = 0;
    if (prefs.Has(RateUsDialoguePreferencesKey_LastShownTime)) {
        const std::string stored = prefs.GetString(RateUsDialoguePreferencesKey_LastShownTime);
        if (!stored.empty()) {
            const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
            // The end is compared as well because from_chars stops quietly at the first character
            // it cannot use: "123x" would otherwise pass as 123.
            if (error != std::errc() || end != stored.data() + stored.size()) {
                // A damaged time counts as now, which also holds the prompt back for three days.
                last = now;
                prefs.SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
            }
        }
    }
    // A time in the future holds it back as well.
    if (std::abs(static_cast<float>(now - last)) < kSpacingSeconds) return;

    // After a prompt at second 1000000, a call at 1259199 has returned above, while one at 1259200
    // gets here.
    prefs.SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
    // The flag records that a prompt came due, not that the user rated. It is written before the
    // store is chosen, so the count starts again whichever branch follows.
    SetRated(true);
    SetScore(0);
    const Config& config = Config::Get();
    if (config.store == Store::GooglePlay) {
        RequestReviewAndroid();
    } else if (config.store == Store::Amazon) {
        Launch(ShowAmazonAlert(isCounter));
    }
}

void RateUs::RequestReviewAndroid() {
    // The outcome of the flow is neither awaited nor looked at; a refused request shows nothing.
    Device::Get().RequestReview([](std::optional<std::string> ticket) {
        if (ticket) Device::Get().LaunchReview(*ticket);
    });
}

Routine RateUs::ShowAmazonAlert(bool isCounter) {
    if (!isCounter) co_await Seconds(kAlertDelaySeconds);
    // The button's action holds its own copy of the address, because a press can come after this
    // routine has ended and its locals are gone.
    const std::string address = "amzn://apps/android?p=" + Config::Get().identifier;
    Device::Get().ShowAlert({
        .title = RateUsLocalization::GetDefaultLanguageRateUsTitle(),
        .message = RateUsLocalization::GetDefaultLanguageRateUsDescription(),
        .buttons = {{RateUsLocalization::GetDefaultLanguageRateUsNow(),
                     [address] { MyNativeBindings::OpenURL(address); }},
                    {RateUsLocalization::GetDefaultLanguageRateUsLater()}},
    });
}

}  // namespace CoreUtils

// The size is fixed here and in the header: a code dropped without lowering it would leave a null
// pointer at the end.
const char* const RateUsLocalization::kCodes[42] = {
    "ar",    "bg", "ca", "zh-CN", "zh-TW", "zh", "hr", "cs", "da", "nl", "et", "fi", "fr", "de",
    "el",    "he", "hi", "hu",    "id",    "it", "ja", "en", "ko", "lt", "lv", "ms", "nb", "pl",
    "pt-BR", "pt", "ro", "ru",    "sk",    "es", "sv", "th", "tr", "uk", "vi", "sr", "sl", "tl",
};

std::string& RateUsLocalization::currentLanguageShortCode() {
    // Taken from the current language once, when first asked for.
    static std::string code;
    // An empty code is asked for again on the next call. Callers get the variable itself, so a
    // code assigned through it applies to all four texts.
    if (code.empty()) code = Localization::Get().CurrentLanguageCode();
    return code;
}

const RateUsLocalization::Table& RateUsLocalization::rateMeTitle() {
    static const Table table = LanguageTables::ByCode("rate-me-title", kCodes);
    return table;
}
const RateUsLocalization::Table& RateUsLocalization::rateMeDescription() {
    static const Table table = LanguageTables::ByCode("rate-me-description", kCodes);
    return table;
}
const RateUsLocalization::Table& RateUsLocalization::rateMeNow() {
    static const Table table = LanguageTables::ByCode("rate-me-now", kCodes);
    return table;
}
const RateUsLocalization::Table& RateUsLocalization::rateMeLater() {
    static const Table table = LanguageTables::ByCode("rate-me-later", kCodes);
    return table;
}

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
    return ReplaceAll(LanguageTables::Lookup(rateMeTitle(), currentLanguageShortCode()), '#',
                      Localization::Get().AppTitle(currentLanguageShortCode()));
}
std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
    return ReplaceAll(LanguageTables::Lookup(rateMeDescription(), currentLanguageShortCode()), '$', "Amazon");
}
std::string RateUsLocalization::GetDefaultLanguageRateUsNow() {
    return LanguageTables::Lookup(rateMeNow(), currentLanguageShortCode());
}
std::string RateUsLocalization::GetDefaultLanguageRateUsLater() {
    return LanguageTables::Lookup(rateMeLater(), currentLanguageShortCode());
}

namespace Quillo {

void RateUsController::OnStart() {
    Start(AskLater());
}

Routine RateUsController::AskLater() {
    co_await Seconds(kDelaySeconds);
    // Looked up after the wait, so a service that registers during that second is still found.
    if (auto service = CoreUtils::RateUs::instance()) service->ShowIfNeeded(kFirstScore, kRepeatedScore);
}

void RateUsInvoker::OnStart() {
    // Without a wait, a service that has not registered yet means no prompt, and nothing here
    // tries again.
    if (auto service = CoreUtils::RateUs::instance()) service->ShowIfNeeded(kFirstScore, kRepeatedScore);
}

}  // namespace Quillo

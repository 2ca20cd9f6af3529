/*
 * Writes the requests as JSON text and turns the server's answers into records. An answer passes
 * through ParseObject, then a FieldReader fills a local record, which is moved to the caller's
 * only after the last check. Each nested object gets a reader of its own, and its failure has to
 * be passed on to the outer result by hand. The game options are treated more mildly: MergeOptions
 * skips a single bad option with a warning and goes on.
 */
#include "network/GamePackets.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "network/GamePlayConditions.h"
#include "platform/Json.h"

namespace Brimlet {
namespace {

using Json = platform::Json;

// One answer's fields read in turn; the first field of the wrong kind spoils the whole record.
class FieldReader {
public:
    explicit FieldReader(const Json& object) : object_(object) {}

    bool ok() const { return ok_; }

    /// The field, or nullptr when absent or null (it then keeps its default).
    const Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    // Starts from the current value, so an absent field keeps it. The detour through 64 bits makes
    // the range check possible: 2147483648 is read whole, found too large for int and refused, and
    // `out` stays as it was.
    void Int(const char* key, int& out) {
        std::int64_t wide = out;
        Int64(key, wide);
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return Refuse();
        out = static_cast<int>(wide);
    }
    void Int64(const char* key, std::int64_t& out) {
        const Json* f = Find(key);
        if (!f) return;
        // Holds for signed and unsigned integers alike; 3.0, "3" and true are refused.
        if (!f->is_number_integer()) return Refuse();
        // A value such as 9223372036854775808 is a valid unsigned number but would turn negative
        // in the signed type.
        if (f->is_number_unsigned() && f->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Refuse();
        out = f->get<std::int64_t>();
    }
    void Text(const char* key, std::string& out) {
        const Json* f = Find(key);
        if (!f) return;
        if (!f->is_string()) return Refuse();
        out = f->get<std::string>();
    }
    /// The nested object, or nullptr when absent; a value that is no object spoils the record.
    const Json* Object(const char* key) {
        const Json* f = Find(key);
        if (f && !f->is_object()) {
            Refuse();
            return nullptr;
        }
        return f;
    }
    // Absent or null gives nullptr and leaves the record good, so a caller cannot tell a refusal
    // from absence by the pointer alone; ok() tells.
    const Json* Array(const char* key) {
        const Json* f = Find(key);
        if (f && !f->is_array()) {
            Refuse();
            return nullptr;
        }
        return f;
    }
    void Refuse() { ok_ = false; }

private:
    // Only borrowed: the parsed object must outlive the reader.
    const Json& object_;
    // Never returns to true, so one test after a run of reads covers them all.
    bool ok_ = true;
};

// A server error that is well formed is still a successful read; the caller finds it in
// error.code. The result also covers fields refused on `r` before this call, such as a bad
// "version".
bool ReadError(FieldReader& r, ErrorInfo& error) {
    if (const Json* e = r.Object("error")) {
        FieldReader er(*e);
        er.Int("code", error.code);
        er.Text("message", error.message);
        if (!er.ok()) return false;
    }
    return r.ok();
}

// The answer's options laid over `current`: only fields present with a value of their kind, and
// not negative, replace the held ones.
GameSpec MergeOptions(const GameSpec& current, const Json& received) {
    // The held options supply the set of keys, so a key that GameSpec does not write is ignored
    // when the server sends it.
    Json merged = Json::object();
    current.WriteJson(merged);
    for (auto& [key, value] : merged.items()) {
        auto it = received.find(key);
        if (it == received.end() || it->is_null()) continue;
        // A boolean is replaced only by a boolean and any other option only by an integer: 1 for a
        // boolean or 2.5 for a count is turned down.
        const bool sameKind = value.is_boolean() ? it->is_boolean() : it->is_number_integer();
        if (!sameKind) {
            Debug::LogWarning(Format("The server's game option {0} is not of its kind; the held value is kept", key));
            continue;
        }
        // Every option counts, prices, times or levels: none is below zero.
        if (it->is_number_integer() && !it->is_number_unsigned() && it->get<std::int64_t>() < 0) {
            Debug::LogWarning(Format("The server's game option {0} is negative; the held value is kept", key));
            continue;
        }
        value = *it;
    }
    GameSpec spec;
    spec.ReadJson(merged);
    return spec;
}

bool ReadAdRule(const Json& record, GameSpecAd& rule) {
    // Without this test an entry such as 5 would have no fields to find and would pass as a rule
    // made of defaults.
    if (!record.is_object()) return false;
    FieldReader r(record);
    r.Int("id", rule.id);
    r.Int("ad_type", rule.ad_type);
    r.Int("ad_activation", rule.ad_activation);
    r.Int("is_reward_ad", rule.is_reward_ad);
    r.Int("unlock_level", rule.unlock_level);
    r.Int("reg_since_after", rule.reg_since_after);
    r.Int("view_limit", rule.view_limit);
    r.Int("play_count", rule.play_count);
    r.Text("exclude_country", rule.exclude_country);
    r.Int("shown_to_payer", rule.shown_to_payer);
    return r.ok();
}

bool ParseObject(std::string_view text, Json& out) {
    out = platform::ParseJsonText(text);
    // Valid JSON is not enough: a text such as [] parses but is refused here.
    return !out.is_discarded() && out.is_object();
}

std::string Dump(const Json& body) { return platform::DumpJson(body); }

}  // namespace

std::string AuthLoginReq::ToJsonText() const {
    Json body;
    body["deviceId"] = deviceId;
    body["device"] = device;
    body["adId"] = adId;
    body["version"] = version;
    return Dump(body);
}

std::string AuthTokenReq::ToJsonText() const {
    Json body;
    body["deviceId"] = deviceId;
    body["device"] = device;
    return Dump(body);
}

std::string GameStartReq::ToJsonText() const {
    Json body;
    body["gid"] = gid;
    return Dump(body);
}

std::string GameEndReq::ToJsonText() const {
    Json body;
    body["gid"] = gid;
    body["game_result"] = game_result;
    return Dump(body);
}

std::string SaveReq::ToJsonText() const {
    // Begins as an object, so a save that writes no records goes out as {} and not as null.
    Json records = Json::object();
    saveData.WriteJson(records);
    Json body;
    body["saveData"] = std::move(records);
    return Dump(body);
}

bool AuthLoginRes::FromJsonText(std::string_view text, AuthLoginRes& out, const GameSpec& currentOptions) {
    out = AuthLoginRes();
    Json body;
    if (!ParseObject(text, body)) return false;
    AuthLoginRes res;
    // Set before any reading, so an answer without "gameSpec" hands the caller's options back
    // unchanged.
    res.gameSpec = currentOptions;
    FieldReader r(body);
    r.Text("authToken", res.authToken);
    if (const Json* v = r.Object("version")) {
        FieldReader vr(*v);
        vr.Int("min_version", res.version.min_version);
        vr.Int("max_version", res.version.max_version);
        vr.Int("err_version", res.version.err_version);
        vr.Text("link", res.version.link);
        if (!vr.ok()) r.Refuse();
    }
    if (!ReadError(r, res.error)) return false;
    r.Int("uid", res.uid);
    r.Int64("serverTime", res.serverTime);
    if (const Json* spec = r.Object("gameSpec")) {
        FieldReader sr(*spec);
        // Read from the raw answer, because after the merge a held MAX_LEVEL could not be told
        // from a received one. A value of the wrong kind here refuses the whole answer, where the
        // merge alone would only skip it.
        sr.Int("MAX_LEVEL", res.answerMaxLevel);
        if (!sr.ok()) r.Refuse();
        res.gameSpec = MergeOptions(currentOptions, *spec);
    }
    // Both branches create an object, so the pointer is set in every answer that is accepted.
    if (const Json* conditions = r.Object("gameMoveConditions")) {
        res.gameMoveConditions = std::make_shared<SPEC_GamePlayConditions>(SPEC_GamePlayConditions::FromJsonText(Dump(*conditions)));
    } else {
        res.gameMoveConditions = std::make_shared<SPEC_GamePlayConditions>();
    }
    if (const Json* save = r.Object("saveData")) res.saveData.ReadJson(*save);
    if (const Json* rules = r.Array("gameSpecAd")) {
        for (const Json& record : *rules) {
            GameSpecAd rule;
            // One bad rule refuses the whole answer, not just that rule.
            if (!ReadAdRule(record, rule)) return false;
            res.gameSpecAd.push_back(rule);
        }
    }
    // Still needed after ReadError, since uid, serverTime and the sections that follow were read
    // later.
    if (!r.ok()) return false;
    out = std::move(res);
    return true;
}

bool AuthTokenRes::FromJsonText(std::string_view text, AuthTokenRes& out) {
    out = AuthTokenRes();
    Json body;
    if (!ParseObject(text, body)) return false;
    AuthTokenRes res;
    FieldReader r(body);
    r.Text("authToken", res.authToken);
    if (!ReadError(r, res.error)) return false;
    r.Int("uid", res.uid);
    if (!r.ok()) return false;
    out = std::move(res);
    return true;
}

}  // namespace Brimlet

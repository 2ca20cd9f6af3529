/*
 * Answers the game's HTTP requests with JSON, from a Database and the files of a data folder. The
 * constructor sets the limits and registers the handlers; each request first passes the
 * pre-routing step, which refuses bodies by their length and plays injected faults, and then
 * reaches the handler of its path. Handlers for game packets check the token, then the body, and
 * store before they report success. Bind has to succeed before Run, as it is what checks that the
 * store opened. The faults and the record of requests are shared by worker threads and outside
 * callers under faultMutex_.
 */
#include "DevServer.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "GuardedServer.h"
#include "JsonBody.h"
#include "SaveCheck.h"

namespace devserver {
namespace {

// Handlers send code 0 with an empty message when nothing went wrong.
Json ErrorInfo(int code, const std::string& message) {
    Json error;
    error["code"] = code;
    error["message"] = message;
    return error;
}

void Reply(httplib::Response& res, const Json& body, int status = 200) {
    res.status = status;
    // Bytes that are not valid UTF-8 become replacement characters; with the default setting dump
    // would throw on them.
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

// The refusal of a game packet: the server's error record under an error status.
void Refuse(httplib::Response& res, int status, const std::string& message) {
    Json body;
    body["isSuccess"] = false;
    body["error"] = ErrorInfo(status, message);
    Reply(res, body, status);
}

// A missing field and one of another type both read as empty: {"gid": 12} is later answered with
// "gid missing".
std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// A data file's JSON: null when it is missing or unreadable.
Json ReadDataFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    // With exceptions switched off, bad input comes back as a discarded value, which must not be
    // used as data.
    Json data = Json::parse(in, nullptr, false);
    if (data.is_discarded()) {
        std::fprintf(stderr, "devserver: %s is not valid JSON; using defaults\n", path.c_str());
        return nullptr;
    }
    return data;
}

// Callers look keys up with value(), which throws on anything but an object, so a list or a null
// in the file becomes an empty object.
Json ReadObjectFile(const std::filesystem::path& path) {
    Json data = ReadDataFile(path);
    return data.is_object() ? data : Json::object();
}

// A data file read again only when it changes on disk: every login and save reads login.json.
class CachedFile {
public:
    explicit CachedFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Hands out a shared pointer to data that is never changed in place: a handler keeps reading
    // its own copy while another thread loads a newer one.
    std::shared_ptr<const Json> Object() {
        std::error_code error;
        // The time is taken before the file is read. A change made during the read then leaves a
        // later time on disk, and the next call loads the file again.
        const auto written = std::filesystem::last_write_time(path_, error);
        std::lock_guard lock(mutex_);
        // While the time cannot be read, as for a missing file, each call tries the file again.
        if (!data_ || error || written != written_) {
            data_ = std::make_shared<const Json>(ReadObjectFile(path_));
            written_ = written;
        }
        return data_;
    }

private:
    const std::filesystem::path path_;
    std::mutex mutex_;
    std::filesystem::file_time_type written_;
    std::shared_ptr<const Json> data_;
};

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What each path's body may hold: a save carries the player's records, every other packet a few
// short fields.
constexpr std::size_t kSmallBody = 4 << 10;
constexpr std::size_t kEventBody = 16 << 10;
// 262144 bytes. The constructor also uses it as the payload limit of the whole server, so it has
// to stay the largest of the three.
constexpr std::size_t kSaveBody = 256 << 10;

std::size_t BodyLimit(const std::string& path) {
    if (path == "/save") return kSaveBody;
    if (path == "/event") return kEventBody;
    return kSmallBody;
}

// A level number as the game writes it: decimal digits.
bool IsGid(const std::string& gid) {
    // Nine digits at most, so the number fits 32 bits; a sign, a space or an empty text is
    // refused.
    return !gid.empty() && gid.size() <= 9 && gid.find_first_not_of("0123456789") == std::string::npos;
}

SaveLimits LimitsOf(const Json& loginData) {
    SaveLimits limits;
    const Json spec = loginData.value("gameSpec", Json::object());
    // If gameSpec is not an object, find returns end() and the default limits stand. So does a
    // MAX_LEVEL written as text.
    auto maxLevel = spec.find("MAX_LEVEL");
    // 0 means the answer carries no options: the game keeps its defaults, and so do we.
    if (maxLevel != spec.end() && maxLevel->is_number_integer() && maxLevel->get<std::int64_t>() > 0) {
        limits.maxLevel = maxLevel->get<std::int64_t>();
    }
    return limits;
}

// By default the key lies beside the store, as "dev.db.key" for "dev.db". The two belong together:
// under another key a device hashes differently, and its user is no longer found.
std::filesystem::path KeyPathOf(const DevServerConfig& config) {
    if (!config.deviceKeyPath.empty()) return config.deviceKeyPath;
    return config.databasePath.string() + ".key";
}

constexpr std::size_t kMaxIdLength = 128;
constexpr std::size_t kMaxTokenLength = 256;
constexpr const char* kFaultHeader = "X-Devserver-Fault";

}  // namespace

struct DevServer::Impl {
    Impl(const ConnectionLimits& limits, const std::filesystem::path& dataDir) : server(limits), login(dataDir / "login.json") {}
    GuardedServer server;
    CachedFile login;
    // Set by Stop and polled by stalled faults, so that a worker does not sleep through a
    // shutdown.
    std::atomic<bool> stopping{false};
};

DevServer::DevServer(DevServerConfig config) : config_(std::move(config)), impl_(std::make_unique<Impl>(config_.connections, config_.dataDir)) {
    // Filled in before any handler is registered, since they call config_.now without checking it.
    if (!config_.now) config_.now = SystemNow;
    // A store in memory has no hashes to match again after a restart, so a random key will do
    // unless a key path is given.
    deviceKey_ = config_.databasePath == ":memory:" && config_.deviceKeyPath.empty() ? DeviceKey::Random()
                                                                                    : DeviceKey::LoadOrCreate(KeyPathOf(config_));
    // Without a key there is no store: db_ stays null and Bind refuses, which keeps the handlers
    // from running without it.
    if (deviceKey_) db_ = std::make_unique<Database>(config_.databasePath, *deviceKey_, config_.storeLimits);

    httplib::Server& s = impl_->server;
    const ConnectionLimits& limits = config_.connections;
    // The widest limit for any body; the pre-routing step applies the narrower one of each path.
    s.set_payload_max_length(kSaveBody);
    s.set_read_timeout(std::chrono::milliseconds(limits.waitMs));
    s.set_write_timeout(std::chrono::milliseconds(limits.waitMs));
    // The library takes whole seconds here: 5000 gives 5, and 1500 gives 1.
    s.set_keep_alive_timeout(limits.keepAliveMs / 1000);
    s.set_keep_alive_max_count(static_cast<std::size_t>(limits.keepAliveRequests));
    if (config_.logRequests) {
        // Paths only: queries, headers and bodies may hold keys, tokens and device ids.
        s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::fprintf(stderr, "devserver: %s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    }
    // The last guard: a handler's fault is logged and answered, never left to the library.
    s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
        std::string what = "unknown error";
        try {
            // Rethrowing is the way to get at the type behind an exception_ptr. The text goes to
            // the log, while the client is told only "server error".
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "devserver: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(), what.c_str());
        Refuse(res, 500, "server error");
    });
    // A missing content folder is reported but does not stop the server; the other paths still
    // answer.
    if (!config_.contentDir.empty() && !s.set_mount_point("/", config_.contentDir.string())) {
        std::fprintf(stderr, "devserver: content folder %s not found\n", config_.contentDir.c_str());
    }

    // Faults and the record of requests come before any path's own answer.
    // A faulted request is recorded before its body is read; the others once answered.
    auto record = [this](const httplib::Request& req) {
        if (req.method != "POST") return;
        // The authorization stays nullopt when the header is absent, which keeps that case apart
        // from a header sent empty.
        ReceivedRequest seen{req.path, std::nullopt, req.get_header_value("Content-Type"), req.body};
        if (req.has_header("Authorization")) seen.authorization = req.get_header_value("Authorization");
        std::lock_guard<std::mutex> lock(faultMutex_);
        received_.push_back(std::move(seen));
        // The oldest request goes first, so at most kReceivedKept are held however long the server
        // runs.
        if (received_.size() > kReceivedKept) received_.pop_front();
    };
    s.set_post_routing_handler([record](const httplib::Request& req, httplib::Response& res) {
        // The header marks answers made before routing. Injected faults were recorded there
        // already and would be listed twice; bodies refused for their length are left out of the
        // record.
        if (!res.has_header(kFaultHeader)) record(req);
    });
    s.set_pre_routing_handler([this, record](const httplib::Request& req, httplib::Response& res) {
        // A body is refused by its announced length, before it is read; the game always
        // announces it.
        if (req.method == "POST" || req.method == "PUT" || req.method == "PATCH") {
            const bool sized = req.has_header("Content-Length");
            // A save announced at 300000 bytes exceeds 262144 and gets 413; a request with no
            // Content-Length gets 411.
            if (!sized || req.get_header_value<std::uint64_t>("Content-Length") > BodyLimit(req.path)) {
                // The refused body is still unread. On a connection kept open, its bytes would be
                // taken for the next request.
                GuardedServer::CloseAfterAnswer();
                res.set_header("Connection", "close");
                res.set_header(kFaultHeader, "1");
                Refuse(res, sized ? 413 : 411, sized ? "body too large" : "body length missing");
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        // Taken after the length check, so a refused body does not use up an injected fault.
        const Fault fault = TakeFault(req.path);
        if (fault == Fault::None) return httplib::Server::HandlerResponse::Unhandled;
        record(req);
        res.set_header(kFaultHeader, "1");
        switch (fault) {
            case Fault::None: break;
            case Fault::Timeout:
                // Sleeps in steps of 10 ms to notice a shutdown soon; a stall of 35 ms therefore
                // lasts four steps, about 40 ms.
                for (int waited = 0; waited < config_.faultStallMs && !impl_->stopping; waited += 10) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                res.status = 504;
                break;
            case Fault::Unauthorized: Refuse(res, 401, "token refused"); break;
            case Fault::ServerError: Refuse(res, 500, "server error"); break;
            // Cut off inside a string, so parsing fails. No status is set, and the library then
            // sends 200: the client sees a success with a broken body.
            case Fault::BadJson: res.set_content("{\"authToken\": \"", "application/json"); break;
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    s.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

    // The user of a valid bearer token, or 0 after answering the refusal.
    auto authorise = [this](const httplib::Request& req, httplib::Response& res) -> std::int64_t {
        const std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        std::int64_t uid = 0;
        // The length is checked before any hashing, and the prefix has to match exactly, including
        // its capital and the space. The store is asked for the token's hash, never for the token
        // itself.
        if (header.size() <= prefix.size() + kMaxTokenLength && header.compare(0, prefix.size(), prefix) == 0) {
            uid = db_->UserForToken(Sha256Hex(header.substr(prefix.size())), config_.now());
        }
        if (uid == 0) Refuse(res, 401, "token refused");
        return uid;
    };
    // A new token for the user, replacing the one it had; empty when it cannot be stored.
    auto issueToken = [this](std::int64_t uid) -> std::string {
        const std::string token = RandomHex(16);
        const std::int64_t now = config_.now();
        // Only the hash is stored; the token itself goes back to the caller for the answer. As the
        // user's earlier token is replaced, a second login ends the first one's session.
        if (token.empty() || !db_->ReplaceToken(Sha256Hex(token), uid, now + config_.tokenSeconds, now)) return {};
        return token;
    };
    // A login or token answer that gives no token: the error record the game reads.
    auto noToken = [](httplib::Response& res, int code, const std::string& message, bool withUid, int status = 200) {
        Json answer;
        answer["authToken"] = "";
        answer["error"] = ErrorInfo(code, message);
        if (withUid) answer["uid"] = 0;
        Reply(res, answer, status);
    };
    // The device of a login or token body when its id has the game's form; otherwise the
    // refusal is answered.
    struct Device {
        std::string id;
        std::string adId;
    };
    // An empty result means the refusal has been written, so the handler just returns. A body that
    // cannot be parsed gets status 400, while a bad device id gets 200 with code 1.
    auto deviceOf = [noToken](const httplib::Request& req, httplib::Response& res, bool withUid) -> std::optional<Device> {
        std::string why;
        const auto body = ParseObject(req.body, why);
        if (!body) {
            noToken(res, 400, "body " + why, withUid, 400);
            return std::nullopt;
        }
        auto id = body->find("deviceId");
        // An empty text counts as missing; a number or a malformed text falls through to
        // "invalid".
        if (id == body->end() || (id->is_string() && id->get_ref<const std::string&>().empty())) {
            noToken(res, 1, "deviceId missing", withUid);
            return std::nullopt;
        }
        if (!id->is_string() || !IsDeviceId(id->get_ref<const std::string&>())) {
            noToken(res, 1, "deviceId invalid", withUid);
            return std::nullopt;
        }
        // The ad id is optional: absent or not a text, it is stored as empty, and a long one is
        // cut to 128 bytes.
        return Device{id->get<std::string>(), Text(*body, "adId").substr(0, kMaxIdLength)};
    };

    // The helper lambdas are captured by copy, because they are locals of the constructor and gone
    // by the time a request arrives.
    s.Post("/auth/login", [=, this](const httplib::Request& req, httplib::Response& res) {
        const auto device = deviceOf(req, res, false);
        if (!device) return;
        const Database::UserResult user = db_->UserForDevice(deviceKey_->Hash(device->id), device->adId);
        // `full` is tested first: a refused user also has uid 0 and would otherwise be reported as
        // a store failure.
        if (user.full) return noToken(res, 3, "no room for new players", false);
        if (user.uid == 0) return noToken(res, 500, "store failed", false);
        const std::string token = issueToken(user.uid);
        if (token.empty()) return noToken(res, 500, "store failed", false);
        // Holds the data for the rest of the handler; `data` refers into it and would dangle if
        // another request reloaded the file.
        const std::shared_ptr<const Json> login = impl_->login.Object();
        const Json& data = *login;
        Json answer;
        answer["authToken"] = token;
        answer["version"] = data.value("version", Json::object());
        answer["error"] = ErrorInfo(0, "");
        answer["uid"] = user.uid;
        answer["serverTime"] = config_.now();
        answer["gameSpec"] = data.value("gameSpec", Json::object());
        answer["gameMoveConditions"] = data.value("gameMoveConditions", Json::object());
        std::optional<Json> saved;
        std::string why;
        if (const auto text = db_->Save(user.uid)) {
            // An unreadable save does not block the login: it is logged, and the player gets an
            // empty saveData like someone who never saved.
            saved = ParseObject(*text, why);
            if (!saved) std::fprintf(stderr, "devserver: the save of user %lld is unreadable (%s)\n", static_cast<long long>(user.uid), why.c_str());
        }
        answer["saveData"] = saved.value_or(Json::object());
        answer["gameSpecAd"] = data.value("gameSpecAd", Json::array());
        Reply(res, answer);
    });

    s.Post("/auth/token", [=, this](const httplib::Request& req, httplib::Response& res) {
        const auto device = deviceOf(req, res, true);
        if (!device) return;
        // Unlike the login, this never creates a user; a device the store does not know gets code
        // 2.
        const std::int64_t uid = db_->FindDevice(deviceKey_->Hash(device->id));
        if (uid == 0) return noToken(res, 2, "unknown device", true);
        const std::string token = issueToken(uid);
        if (token.empty()) return noToken(res, 500, "store failed", true);
        Json answer;
        answer["authToken"] = token;
        answer["error"] = ErrorInfo(0, "");
        answer["uid"] = uid;
        Reply(res, answer);
    });

    auto success = [](httplib::Response& res) {
        Json answer;
        answer["isSuccess"] = true;
        answer["error"] = ErrorInfo(0, "");
        Reply(res, answer);
    };
    auto badRequest = [](httplib::Response& res, const std::string& why) {
        Json answer;
        answer["isSuccess"] = false;
        answer["error"] = ErrorInfo(400, why);
        Reply(res, answer, 400);
    };
    // Builds the handler for one kind of report. The pointer is kept inside the handler, so `kind`
    // has to be a string literal or outlive the server.
    auto play = [=, this](const char* kind) {
        return [=, this](const httplib::Request& req, httplib::Response& res) {
            const std::int64_t uid = authorise(req, res);
            if (uid == 0) return;
            std::string why;
            const auto body = ParseObject(req.body, why);
            if (!body) return badRequest(res, "body " + why);
            const std::string gid = Text(*body, "gid");
            if (!IsGid(gid)) return badRequest(res, gid.empty() ? "gid missing" : "gid invalid");
            const std::string result = Text(*body, "game_result");
            const bool end = std::string_view(kind) == "end";
            // The outcome has to be the text "true" or "false"; a JSON boolean reads as empty
            // through Text and is refused.
            if (end && result != "true" && result != "false") return badRequest(res, "game_result invalid");
            if (!db_->AddPlay({uid, kind, gid, result}, config_.now())) return Refuse(res, 500, "store failed");
            success(res);
        };
    };
    s.Post("/game/start", play("start"));
    s.Post("/game/end", play("end"));

    s.Post("/save", [=, this](const httplib::Request& req, httplib::Response& res) {
        const std::int64_t uid = authorise(req, res);
        if (uid == 0) return;
        std::string why;
        const auto body = ParseObject(req.body, why);
        if (!body) return badRequest(res, "body " + why);
        auto saveData = body->find("saveData");
        if (saveData == body->end() || !saveData->is_object()) return badRequest(res, "saveData missing");
        // A save out of range is refused whole; the last good one stays.
        const std::string fault = CheckSave(*saveData, LimitsOf(*impl_->login.Object()));
        // CheckSave returns an empty text for a good save, otherwise the fault, which is sent on
        // behind "saveData." as its path.
        if (!fault.empty()) return badRequest(res, "saveData." + fault);
        // StoreSave returns after the commit, so a success tells the game that the save is stored.
        // What is kept is the checked object written out again, not the bytes received.
        if (!db_->StoreSave(uid, saveData->dump(), config_.now())) return Refuse(res, 500, "store failed");
        success(res);
    });

    // The country lookup: "/json/?fields=...&key=...".
    s.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
        Json answer;
        // With no geoKey configured the key is not checked. A wrong one is answered with status
        // 200 and "fail" in the body.
        if (!config_.geoKey.empty() && req.get_param_value("key") != config_.geoKey) {
            answer["status"] = "fail";
            answer["message"] = "invalid key";
            return Reply(res, answer);
        }
        answer["status"] = "success";
        answer["country"] = config_.countryCode;
        answer["countryCode"] = config_.countryCode;
        Reply(res, answer);
    });

    // The event service: JSON events, kept for inspection, answers ignored by the game.
    s.Post("/event", [this](const httplib::Request& req, httplib::Response& res) {
        std::string why;
        const auto body = ParseObject(req.body, why);
        if (!body) return Reply(res, {{"result", "bad request"}}, 400);
        // With no eventToken configured events are taken without one. Otherwise the token travels
        // in the event's body, not in a header.
        if (!config_.eventToken.empty() && Text(*body, "token") != config_.eventToken) {
            return Reply(res, {{"result", "refused"}}, 401);
        }
        if (!db_->AddEvent(req.body, config_.now())) return Reply(res, {{"result", "store failed"}}, 500);
        Reply(res, {{"result", "ok"}});
    });

    // The level-data service: a form field "commands" with {"cmd":"load","table":"",
    // "param":{"target":"1","start":N,"end":M}}; levels come from levels.json or
    // special_levels.json of the data folder. A malformed command is answered 400.
    s.Post("/leveldata", [this](const httplib::Request& req, httplib::Response& res) {
        Json answer;
        // Starts out as the failure answer, so the early returns below can send it as it is. Note
        // that `result` is a text, not a boolean.
        answer["result"] = "false";
        answer["error"] = 1;
        answer["game"] = Json::array();
        std::string why;
        const auto command = ParseObject(req.get_param_value("commands"), why);
        if (!command || Text(*command, "cmd") != "load") return Reply(res, answer, 400);
        const Json table = command->value("table", Json(""));
        const Json param = command->value("param", Json());
        // Checked before the range is read, as value() would throw on a param that is not an
        // object.
        if (!table.is_string() || !param.is_object()) return Reply(res, answer, 400);
        const Json start = param.value("start", Json()), end = param.value("end", Json());
        if (!start.is_number_integer() || !end.is_number_integer()) return Reply(res, answer, 400);
        // Both ends are included: 5 to 7 selects three level numbers. A start above the end
        // selects nothing and still reports success.
        const std::int64_t first = start.get<std::int64_t>(), last = end.get<std::int64_t>();
        // The table name only chooses between two fixed files; any text but "special" means the
        // normal levels. The file is read at each request, so edits show at once.
        Json levels = ReadDataFile(config_.dataDir / (table == "special" ? "special_levels.json" : "levels.json"));
        // A level table file (the authored source) serves as well as a bare list of records.
        if (levels.is_object()) levels = levels.value("Levels", Json::array());
        if (!levels.is_array()) levels = Json::array();
        for (const Json& level : levels) {
            // Records without a whole-number gid are skipped, not treated as an error.
            const Json gid = level.is_object() ? level.value("gid", Json()) : Json();
            if (gid.is_number_integer() && gid.get<std::int64_t>() >= first && gid.get<std::int64_t>() <= last) {
                answer["game"].push_back(level);
            }
        }
        answer["result"] = "true";
        answer["error"] = 0;
        Reply(res, answer);
    });

    // The cross-promotion service: the answer of crosspromotion.json, or no offer. Picture
    // addresses starting with "/" are this server's own, served from the data folder's "xpm".
    s.Post("/common/api.php", [this](const httplib::Request& req, httplib::Response& res) {
        Json none;
        none["success"] = false;
        if (req.get_param_value("cmd") != "get_xpm_info") return Reply(res, none);
        Json answer = ReadDataFile(config_.dataDir / "crosspromotion.json");
        // Null means the file is missing or not valid JSON, and either counts as having no offer.
        if (answer.is_null()) answer = none;
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
            // The base loses its closing slash because the address brings its own. It is built per
            // request, as the port may be known only after Bind.
            const std::string base = baseUrl().substr(0, baseUrl().size() - 1);
            for (const char* key : {"banner_image", "icon_image"}) {
                const std::string address = Text(answer["data"], key);
                if (!address.empty() && address[0] == '/') answer["data"][key] = base + address;
            }
        }
        Reply(res, answer);
    });
    // The pattern admits no slash and no dot before ".png", so a request can only name a file
    // directly inside "xpm".
    s.Get(R"(/xpm/([A-Za-z0-9_\-]+\.png))", [this](const httplib::Request& req, httplib::Response& res) {
        std::ifstream in(config_.dataDir / "xpm" / req.matches[1].str(), std::ios::binary);
        if (!in) {
            res.status = 404;
            return;
        }
        res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "image/png");
    });
}

DevServer::~DevServer() { Stop(); }

bool DevServer::Bind() {
    // The constructor cannot report a failed key or store, so it shows here, before any port is
    // taken.
    if (!db_ || !db_->ok()) return false;
    // Port 0 lets the system choose a free one; baseUrl then gives the port in use.
    if (config_.port == 0) {
        port_ = impl_->server.bind_to_any_port(config_.host.c_str());
    } else {
        port_ = impl_->server.bind_to_port(config_.host.c_str(), config_.port) ? config_.port : -1;
    }
    if (port_ <= 0) {
        std::fprintf(stderr, "devserver: cannot listen on %s:%d\n", config_.host.c_str(), config_.port);
        // Both ways of binding can leave -1 here; 0 stands for not bound.
        port_ = 0;
        return false;
    }
    impl_->server.WidenBacklog();
    return true;
}

std::string DevServer::baseUrl() const { return "http://" + config_.host + ":" + std::to_string(port_) + "/"; }

// Serves on the socket made by Bind and blocks the calling thread until Stop is called.
void DevServer::Run() { impl_->server.listen_after_bind(); }

bool DevServer::running() const { return impl_->server.is_running(); }

void DevServer::Stop() {
    // Set before the server is stopped, so that a worker inside a stalled fault leaves its loop
    // and the shutdown need not wait out the whole stall.
    impl_->stopping = true;
    impl_->server.stop();
}

void DevServer::InjectFault(const std::string& path, Fault fault, int times) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    // Replaces whatever fault the path had, along with its remaining count.
    faults_[path] = {fault, times};
}

void DevServer::ClearFaults() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    faults_.clear();
}

std::vector<ReceivedRequest> DevServer::Received() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    // A copy made under the lock, so the caller can go through it while further requests come in.
    return {received_.begin(), received_.end()};
}

// Returns the fault for this request and uses up one of its times. With `times` 2 the first two
// requests to the path fail and the third is served; the spent entry stays in the map at 0.
Fault DevServer::TakeFault(const std::string& path) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    auto it = faults_.find(path);
    if (it == faults_.end() || it->second.second == 0) return Fault::None;
    // A negative count is never lowered, so such a fault lasts until it is replaced or cleared.
    if (it->second.second > 0) --it->second.second;
    return it->second.first;
}

}  // namespace devserver

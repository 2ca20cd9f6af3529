#include "DevServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

Json ErrorInfo(int code, const std::string& message) {
    Json error;
    error["code"] = code;
    error["message"] = message;
    return error;
}

void Reply(httplib::Response& res, const Json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

// The refusal of a game packet: the server's error record under an error status.
void Refuse(httplib::Response& res, int status, const std::string& message) {
    Json body;
    body["isSuccess"] = false;
    body["error"] = ErrorInfo(status, message);
    Reply(res, body, status);
}

// A JSON object from the body, or nothing.
std::optional<Json> ObjectBody(const std::string& text) {
    Json body = Json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

Json ReadDataFile(const std::filesystem::path& path, Json fallback) {
    std::ifstream in(path);
    if (!in) return fallback;
    Json data = Json::parse(in, nullptr, false);
    if (data.is_discarded()) {
        std::fprintf(stderr, "devserver: %s is not valid JSON; using defaults\n", path.c_str());
        return fallback;
    }
    return data;
}

std::string NewToken() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) token += kDigits[random() & 0xF];
    return token;
}

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

constexpr std::size_t kMaxIdLength = 128;
constexpr const char* kFaultHeader = "X-Devserver-Fault";

}  // namespace

struct DevServer::Impl {
    httplib::Server server;
    std::atomic<bool> stopping{false};
};

DevServer::DevServer(DevServerConfig config)
    : config_(std::move(config)), db_(config_.databasePath), impl_(std::make_unique<Impl>()) {
    if (!config_.now) config_.now = SystemNow;
    httplib::Server& s = impl_->server;
    s.set_payload_max_length(8u << 20);
    if (config_.logRequests) {
        // Paths only: queries and headers may hold keys and tokens.
        s.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::fprintf(stderr, "devserver: %s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        });
    }
    if (!config_.contentDir.empty() && !s.set_mount_point("/", config_.contentDir.string())) {
        std::fprintf(stderr, "devserver: content folder %s not found\n", config_.contentDir.c_str());
    }

    // Faults and the record of requests come before any path's own answer.
    // A faulted request is recorded before its body is read; the others once answered.
    auto record = [this](const httplib::Request& req) {
        if (req.method != "POST") return;
        ReceivedRequest seen{req.path, std::nullopt, req.get_header_value("Content-Type"), req.body};
        if (req.has_header("Authorization")) seen.authorization = req.get_header_value("Authorization");
        std::lock_guard<std::mutex> lock(faultMutex_);
        received_.push_back(std::move(seen));
    };
    s.set_post_routing_handler([record](const httplib::Request& req, httplib::Response& res) {
        if (!res.has_header(kFaultHeader)) record(req);
    });
    s.set_pre_routing_handler([this, record](const httplib::Request& req, httplib::Response& res) {
        const Fault fault = TakeFault(req.path);
        if (fault == Fault::None) return httplib::Server::HandlerResponse::Unhandled;
        record(req);
        res.set_header(kFaultHeader, "1");
        switch (fault) {
            case Fault::None: break;
            case Fault::Timeout:
                for (int waited = 0; waited < config_.faultStallMs && !impl_->stopping; waited += 10) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                res.status = 504;
                break;
            case Fault::Unauthorized: Refuse(res, 401, "token refused"); break;
            case Fault::ServerError: Refuse(res, 500, "server error"); break;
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
        if (header.compare(0, prefix.size(), prefix) == 0) uid = db_.UserForToken(header.substr(prefix.size()), config_.now());
        if (uid == 0) Refuse(res, 401, "token refused");
        return uid;
    };
    auto issueToken = [this](std::int64_t uid) {
        const std::string token = NewToken();
        db_.StoreToken(token, uid, config_.now() + config_.tokenSeconds);
        return token;
    };
    auto deviceOf = [](const Json& body) {
        std::string id = Text(body, "deviceId");
        return id.size() <= kMaxIdLength ? id : "";
    };

    s.Post("/auth/login", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto body = ObjectBody(req.body);
        const std::string deviceId = body ? deviceOf(*body) : "";
        if (deviceId.empty()) {
            Json answer;
            answer["authToken"] = "";
            answer["error"] = ErrorInfo(1, "deviceId missing");
            return Reply(res, answer);
        }
        const std::string adId = Text(*body, "adId").substr(0, kMaxIdLength);
        const std::int64_t uid = db_.UserForDevice(deviceId, adId);
        if (uid == 0) return Reply(res, {{"authToken", ""}, {"error", ErrorInfo(500, "store failed")}});
        const Json data = ReadDataFile(config_.dataDir / "login.json", Json::object());
        Json answer;
        answer["authToken"] = issueToken(uid);
        answer["version"] = data.value("version", Json::object());
        answer["error"] = ErrorInfo(0, "");
        answer["uid"] = uid;
        answer["serverTime"] = config_.now();
        answer["gameSpec"] = data.value("gameSpec", Json::object());
        answer["gameMoveConditions"] = data.value("gameMoveConditions", Json::object());
        const auto saved = db_.Save(uid);
        answer["saveData"] = saved ? Json::parse(*saved, nullptr, false) : Json::object();
        answer["gameSpecAd"] = data.value("gameSpecAd", Json::array());
        Reply(res, answer);
    });

    s.Post("/auth/token", [=, this](const httplib::Request& req, httplib::Response& res) {
        auto body = ObjectBody(req.body);
        const std::string deviceId = body ? deviceOf(*body) : "";
        const std::int64_t uid = deviceId.empty() ? 0 : db_.FindDevice(deviceId);
        Json answer;
        if (uid == 0) {
            answer["authToken"] = "";
            answer["error"] = ErrorInfo(2, "unknown device");
            answer["uid"] = 0;
            return Reply(res, answer);
        }
        answer["authToken"] = issueToken(uid);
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
    auto play = [=, this](const char* kind) {
        return [=, this](const httplib::Request& req, httplib::Response& res) {
            const std::int64_t uid = authorise(req, res);
            if (uid == 0) return;
            auto body = ObjectBody(req.body);
            if (!body || Text(*body, "gid").empty()) return badRequest(res, "gid missing");
            db_.AddPlay({uid, kind, Text(*body, "gid"), Text(*body, "game_result")}, config_.now());
            success(res);
        };
    };
    s.Post("/game/start", play("start"));
    s.Post("/game/end", play("end"));

    s.Post("/save", [=, this](const httplib::Request& req, httplib::Response& res) {
        const std::int64_t uid = authorise(req, res);
        if (uid == 0) return;
        auto body = ObjectBody(req.body);
        if (!body || !body->contains("saveData") || !(*body)["saveData"].is_object()) return badRequest(res, "saveData missing");
        if (!db_.StoreSave(uid, (*body)["saveData"].dump(), config_.now())) {
            Json answer;
            answer["isSuccess"] = false;
            answer["error"] = ErrorInfo(500, "store failed");
            return Reply(res, answer, 500);
        }
        success(res);
    });

    // The country lookup: "/json/?fields=...&key=...".
    s.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
        Json answer;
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
        auto body = ObjectBody(req.body);
        if (!body) return Reply(res, {{"result", "bad request"}}, 400);
        if (!config_.eventToken.empty() && Text(*body, "token") != config_.eventToken) {
            return Reply(res, {{"result", "refused"}}, 401);
        }
        db_.AddEvent(req.body, config_.now());
        Reply(res, {{"result", "ok"}});
    });

    // The level-data service: a form field "commands" with {"cmd":"load","table":"",
    // "param":{"target":"1","start":N,"end":M}}; levels come from levels.json or
    // special_levels.json of the data folder.
    s.Post("/leveldata", [this](const httplib::Request& req, httplib::Response& res) {
        Json answer;
        answer["result"] = "false";
        answer["error"] = 1;
        answer["game"] = Json::array();
        auto command = ObjectBody(req.get_param_value("commands"));
        if (!command || Text(*command, "cmd") != "load" || !command->contains("param") || !(*command)["param"].is_object()) {
            return Reply(res, answer);
        }
        const Json& param = (*command)["param"];
        const std::int64_t start = param.value("start", 0), end = param.value("end", -1);
        const bool special = Text(*command, "table") == "special";
        Json levels = ReadDataFile(config_.dataDir / (special ? "special_levels.json" : "levels.json"), Json::array());
        // A level table file (the authored source) serves as well as a bare list of records.
        if (levels.is_object()) levels = levels.value("Levels", Json::array());
        if (!levels.is_array()) levels = Json::array();
        for (const Json& level : levels) {
            const Json gid = level.is_object() ? level.value("gid", Json()) : Json();
            if (gid.is_number_integer() && gid.get<std::int64_t>() >= start && gid.get<std::int64_t>() <= end) {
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
        Json answer = ReadDataFile(config_.dataDir / "crosspromotion.json", none);
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
            const std::string base = baseUrl().substr(0, baseUrl().size() - 1);
            for (const char* key : {"banner_image", "icon_image"}) {
                const std::string address = Text(answer["data"], key);
                if (!address.empty() && address[0] == '/') answer["data"][key] = base + address;
            }
        }
        Reply(res, answer);
    });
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
    if (!db_.ok()) return false;
    if (config_.port == 0) {
        port_ = impl_->server.bind_to_any_port(config_.host.c_str());
    } else {
        port_ = impl_->server.bind_to_port(config_.host.c_str(), config_.port) ? config_.port : -1;
    }
    if (port_ <= 0) {
        std::fprintf(stderr, "devserver: cannot listen on %s:%d\n", config_.host.c_str(), config_.port);
        port_ = 0;
        return false;
    }
    return true;
}

std::string DevServer::baseUrl() const { return "http://" + config_.host + ":" + std::to_string(port_) + "/"; }

void DevServer::Run() { impl_->server.listen_after_bind(); }

bool DevServer::running() const { return impl_->server.is_running(); }

void DevServer::Stop() {
    impl_->stopping = true;
    impl_->server.stop();
}

void DevServer::InjectFault(const std::string& path, Fault fault, int times) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    faults_[path] = {fault, times};
}

void DevServer::ClearFaults() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    faults_.clear();
}

std::vector<ReceivedRequest> DevServer::Received() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    return received_;
}

Fault DevServer::TakeFault(const std::string& path) {
    std::lock_guard<std::mutex> lock(faultMutex_);
    auto it = faults_.find(path);
    if (it == faults_.end() || it->second.second == 0) return Fault::None;
    if (it->second.second > 0) --it->second.second;
    return it->second.first;
}

}  // namespace devserver

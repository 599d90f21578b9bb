/*
 * Starts an HTTPS loopback server with a certificate made on the spot and checks that the outcome
 * depends on which authorities the client trusts. The certificate plays two parts: the server
 * presents it as its identity, and its PEM file serves as the second client's list of authorities.
 * The first client uses the default options and must fail at the same URL where the second
 * succeeds.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "Engine/Net/HttpClient.h"
#include "Engine/Testing/ScratchFolder.h"
#include "LoopbackServer.h"

using namespace Engine::Net;

namespace {

// A self-signed certificate for 127.0.0.1, made for the test.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    std::filesystem::path pemPath;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // The version field counts from zero, so 2 means version 3, the one that allows
        // extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Offsets are in seconds from now: valid from an hour ago until an hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as issuer as well is what makes the certificate self-signed.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // The client connects by address, so the address must appear as an IP entry among the
        // alternative names. CA:TRUE lets the certificate act as an authority too.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            // X509_add_ext stores a copy, so the extension is still ours to free.
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Comes last because the signature covers the fields and extensions set above.
        X509_sign(cert, key, EVP_sha256());

        pemPath = Engine::Testing::ScratchFolder() / "ca.pem";
        std::filesystem::create_directories(pemPath.parent_path());
        BIO* out = BIO_new_file(pemPath.c_str(), "w");
        PEM_write_bio_X509(out, cert);
        BIO_free(out);
    }
    ~SelfSigned() {
        std::filesystem::remove(pemPath);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

TEST(TlsTest, PeersAreVerifiedAgainstTheTrustedAuthorities) {
    // Declared first so that the key, the certificate and the file outlive the server and both
    // clients.
    SelfSigned identity;
    LoopbackServer server(
        [](httplib::Server& s) {
            s.Get("/", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("secret", "text/plain");
            });
        },
        std::make_unique<httplib::SSLServer>(identity.cert, identity.key), LoopbackServer::Options{"https"});

    auto systemTrust = HttpClient::Create();
    std::optional<HttpResult> refused;
    systemTrust->Send(HttpRequest::Get(server.Url("/")), [&](HttpResult r) { refused = std::move(r); });
    ASSERT_TRUE(PollUntil(*systemTrust, [&] { return refused.has_value(); }));
    EXPECT_EQ(refused->kind, HttpResultKind::ConnectionError);
    EXPECT_EQ(refused->text, "");
    // The word tells a failed verification from other connection errors, such as a refused port.
    EXPECT_NE(refused->error.find("certificate"), std::string::npos) << refused->error;

    // Only the authority file differs from the first attempt, so the success must come from it.
    HttpClientOptions options;
    options.caBundlePath = identity.pemPath.string();
    auto ownTrust = HttpClient::Create(options);
    std::optional<HttpResult> accepted;
    ownTrust->Send(HttpRequest::Get(server.Url("/")), [&](HttpResult r) { accepted = std::move(r); });
    ASSERT_TRUE(PollUntil(*ownTrust, [&] { return accepted.has_value(); }));
    EXPECT_EQ(accepted->kind, HttpResultKind::Success) << accepted->error;
    EXPECT_EQ(accepted->text, "secret");
}

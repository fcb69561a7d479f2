// How a download address becomes a server, a port, TLS or not, a path and the
// name the file is saved under.
#include "workers/product_files.h"

#include <gtest/gtest.h>

namespace {

using product_files::address;
using product_files::parse_address;
using product_files::saved_file_name;

void expect_address(const wchar_t* url, const std::wstring& host, std::uint16_t port, bool secure,
                    const std::wstring& path)
{
    const auto parsed = parse_address(url);
    ASSERT_TRUE(parsed.has_value()) << url;
    EXPECT_EQ(parsed->host, host) << url;
    EXPECT_EQ(parsed->port, port) << url;
    EXPECT_EQ(parsed->secure, secure) << url;
    EXPECT_EQ(parsed->path, path) << url;
}

TEST(download_address, the_scheme_chooses_tls_and_its_port)
{
    expect_address(L"https://dl.example.test/win/qbx623x64.exe", L"dl.example.test", 443, true, L"/win/qbx623x64.exe");
    expect_address(L"http://dl2.example.test/win/qbx623.exe", L"dl2.example.test", 80, false, L"/win/qbx623.exe");
    // Schemes are case-insensitive.
    expect_address(L"HTTPS://dl.example.test/a.exe", L"dl.example.test", 443, true, L"/a.exe");
    expect_address(L"Http://dl.example.test/a.exe", L"dl.example.test", 80, false, L"/a.exe");
}

TEST(download_address, without_a_known_secure_scheme_it_is_plain_http_on_80)
{
    expect_address(L"dl.example.test/a/b.exe", L"dl.example.test", 80, false, L"/a/b.exe");
    expect_address(L"ftp://dl.example.test/a.exe", L"dl.example.test", 80, false, L"/a.exe");
    // "https" must be the whole scheme.
    expect_address(L"xhttps://dl.example.test/a.exe", L"dl.example.test", 80, false, L"/a.exe");
}

TEST(download_address, an_explicit_port_wins_over_the_schemes)
{
    expect_address(L"https://localhost:18001/win/qbx623x64.exe", L"localhost", 18001, true, L"/win/qbx623x64.exe");
    expect_address(L"http://localhost:8443/a.exe", L"localhost", 8443, false, L"/a.exe");
    expect_address(L"https://localhost:80/a.exe", L"localhost", 80, true, L"/a.exe");
    expect_address(L"https://localhost:65535/a.exe", L"localhost", 65535, true, L"/a.exe");
    expect_address(L"https://[::1]:8443/a.exe", L"[::1]", 8443, true, L"/a.exe");
    expect_address(L"https://[::1]/a.exe", L"[::1]", 443, true, L"/a.exe");
    // An empty port keeps the scheme's.
    expect_address(L"https://localhost:/a.exe", L"localhost", 443, true, L"/a.exe");
}

TEST(download_address, a_port_that_is_not_one_is_refused)
{
    for (const wchar_t* url : {L"https://localhost:0/a.exe", L"https://localhost:65536/a.exe",
                               L"https://localhost:443x/a.exe", L"https://localhost:-1/a.exe",
                               L"https://localhost:0000443000/a.exe", L"http://user:secret@localhost/a.exe"}) {
        EXPECT_FALSE(parse_address(url).has_value()) << url;
    }
}

TEST(download_address, the_path_starts_at_the_first_slash_after_the_host)
{
    expect_address(L"https://dl.example.test", L"dl.example.test", 443, true, L"");
    expect_address(L"https://dl.example.test/", L"dl.example.test", 443, true, L"/");
    expect_address(L"http://dl.example.test/a/b/c.msi?x=1", L"dl.example.test", 80, false, L"/a/b/c.msi?x=1");
    expect_address(L"http://dl.example.test/a://b.exe", L"dl.example.test", 80, false, L"/a://b.exe");
    expect_address(L"", L"", 80, false, L"");
}

TEST(download_address, the_file_is_saved_under_the_last_part_of_the_path)
{
    EXPECT_EQ(saved_file_name(L"/win/qbx623x64.exe"), L"qbx623x64.exe");
    EXPECT_EQ(saved_file_name(L"/releases/Sentovar.msi"), L"Sentovar.msi");
    EXPECT_EQ(saved_file_name(L"setup.exe"), L"setup.exe");
    // Nothing to save under: the write fails and the product is reported corrupted.
    EXPECT_EQ(saved_file_name(L""), L"");
    EXPECT_EQ(saved_file_name(L"/win/"), L"");
}

} // namespace

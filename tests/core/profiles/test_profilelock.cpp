// SPDX-License-Identifier: GPL-3.0-or-later
#include "profiles/profilelock.h"
#include "support/tempfolder.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

void makeAnHourOld(const std::filesystem::path& file)
{
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(1));
}

// Another program holding the child's lock: a process of its own, which holds it until told to
// end (normally, or by SIGKILL, which leaves its lock file behind).
class OtherProgram
{
public:
    explicit OtherProgram(const std::filesystem::path& folder)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            {
                ProfileLock lock(folder);
                const char claimed = lock.claim() == ProfileLock::Claim::Claimed ? 'y' : 'n';
                (void)::write(ready[1], &claimed, 1);
                char ignored = 0;
                (void)::read(release[0], &ignored, 1);
            } // a normal end releases the lock
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char claimed = 'n';
        holds = ::read(ready[0], &claimed, 1) == 1 && claimed == 'y';
        ::close(ready[0]);
        releaseEnd = release[1];
    }
    ~OtherProgram() { end(); }

    bool holdsTheLock() const { return holds; }
    void end()
    {
        if (pid > 0) {
            ::close(releaseEnd);
            ::waitpid(pid, nullptr, 0);
            pid = 0;
        }
    }
    void kill()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            ::close(releaseEnd);
            pid = 0;
        }
    }

private:
    pid_t pid = 0;
    int releaseEnd = -1;
    bool holds = false;
};

TEST(ProfileLock, ASecondProgramOnTheSameChildIsRefusedUntilTheFirstEnds)
{
    TempFolder child;
    OtherProgram first(child.path());
    ASSERT_TRUE(first.holdsTheLock());

    // A child may work for hours: the age of a lock never frees it.
    makeAnHourOld(child.path() / ProfileLock::FileName);
    ProfileLock second(child.path());
    EXPECT_EQ(second.claim(), ProfileLock::Claim::HeldHere);
    EXPECT_EQ(second.takeOver(), ProfileLock::Claim::HeldHere)
        << "a program running on this computer is never taken over";

    first.end();
    EXPECT_EQ(second.claim(), ProfileLock::Claim::Claimed);
    EXPECT_EQ(second.claim(), ProfileLock::Claim::Claimed) << "claiming again keeps it";
}

TEST(ProfileLock, ALockLeftByAKilledProgramIsTakenOverAtOnce)
{
    TempFolder child;
    OtherProgram killed(child.path());
    ASSERT_TRUE(killed.holdsTheLock());
    killed.kill();
    ASSERT_TRUE(std::filesystem::exists(child.path() / ProfileLock::FileName));

    ProfileLock next(child.path());
    EXPECT_EQ(next.claim(), ProfileLock::Claim::Claimed);
}

TEST(ProfileLock, ReleasingTheLockLetsTheNextProgramIn)
{
    TempFolder child;
    {
        ProfileLock first(child.path());
        ASSERT_EQ(first.claim(), ProfileLock::Claim::Claimed);
        ProfileLock sameProgramAgain(child.path());
        EXPECT_EQ(sameProgramAgain.claim(), ProfileLock::Claim::HeldHere);
    }
    EXPECT_FALSE(std::filesystem::exists(child.path() / ProfileLock::FileName));
    ProfileLock next(child.path());
    EXPECT_EQ(next.claim(), ProfileLock::Claim::Claimed);
}

// A home folder on the network: the lock was made on another computer, whose programs cannot be
// seen from here. Only the teacher's word takes it over.
TEST(ProfileLock, ALockFromAnotherComputerIsNamedAndTakenOverOnlyWhenAsked)
{
    TempFolder child;
    {
        // Qt's lock file: process id, program name, computer name, one per line.
        std::ofstream lockFile(child.path() / ProfileLock::FileName);
        lockFile << "4242\nLexi-Bloc\nsalle-info-poste-7\n";
    }
    makeAnHourOld(child.path() / ProfileLock::FileName);
    ProfileLock here(child.path());
    EXPECT_EQ(here.claim(), ProfileLock::Claim::HeldElsewhere);
    EXPECT_EQ(here.otherComputer(), QStringLiteral("salle-info-poste-7"));
    EXPECT_EQ(here.takeOver(), ProfileLock::Claim::Claimed);
}

TEST(ProfileLock, AFolderWhereNoLockCanBeMadeIsNotOpened)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes in any folder";
    }
    TempFolder child;
    std::filesystem::permissions(child.path(), std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_exec);
    ProfileLock lock(child.path());
    EXPECT_EQ(lock.claim(), ProfileLock::Claim::Failed);
    std::filesystem::permissions(child.path(), std::filesystem::perms::owner_all);
}

} // namespace

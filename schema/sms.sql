-- SMS.mdb: the SMS outbox that reminders are queued into; its table is
-- declared here by the part of the system that queues them.
PRAGMA user_version = 1;

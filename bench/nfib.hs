-- nfib 30: the number of calls a naive doubly recursive Fibonacci makes.
import System.Exit

nfib :: Integer -> Integer
nfib n = if n < 2 then 1 else nfib (n - 1) + nfib (n - 2) + 1

main :: IO ()
main = if nfib 30 == 2692537 then exitWith ExitSuccess else exitWith (ExitFailure 1)
